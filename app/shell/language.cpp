/*
 * Picks the language for the game's texts and installs its translation. The settings key
 * Extras/Language decides when it names one of kGameLanguages. Otherwise the environment decides:
 * first the LANGUAGE list, then LC_ALL, LC_MESSAGES and LANG. A single translator lives for the
 * whole program, and each UseLanguage call removes it before loading another.
 */
#include "app/shell/language.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>

namespace {

constexpr const char* kLanguageKey = "Extras/Language";

bool IsOurs(const QString& code) {
    return std::any_of(std::begin(kGameLanguages), std::end(kGameLanguages),
                       [&](const GameLanguage& language) { return code == language.pszCode; });
}

QString Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? QString::fromLocal8Bit(value) : QString();
}

QTranslator& Translator() {
    // One object for the program, so installing it again after removal replaces the previous
    // language rather than stacking a second translation.
    static QTranslator translator;
    return translator;
}

}  // namespace

QString LanguageOfLocale(const QString& locale) {
    // "de_DE.UTF-8@euro": the language and the territory are all that count.
    const QString name = locale.section('.', 0, 0).section('@', 0, 0);
    const QString language = name.section('_', 0, 0).toLower();
    // Any Portuguese locale maps to pt_BR, the only Portuguese entry, so "pt_PT.UTF-8" gives
    // "pt_BR" as well.
    if (language == "pt") {
        return "pt_BR";
    }
    return IsOurs(language) ? language : QString();
}

QString SystemLanguage() {
    for (const QString& entry : Environment("LANGUAGE").split(':', Qt::SkipEmptyParts)) {
        if (const QString code = LanguageOfLocale(entry); !code.isEmpty()) {
            return code;
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const QString locale = Environment(name); !locale.isEmpty()) {
            const QString code = LanguageOfLocale(locale);
            // The first variable that is set decides even when its language is not ours:
            // LC_ALL=ja_JP gives English without looking at LANG.
            return code.isEmpty() ? kEnglish : code;
        }
    }
    return kEnglish;
}

QString ChosenLanguage(const QSettings& settings) {
    const QString code = settings.value(kLanguageKey).toString();
    return IsOurs(code) ? code : SystemLanguage();
}

void RememberLanguage(QSettings& settings, const QString& code) {
    settings.setValue(kLanguageKey, code);
}

bool UseLanguage(const QString& code) {
    QTranslator& translator = Translator();
    QCoreApplication::removeTranslator(&translator);
    if (code == kEnglish || !IsOurs(code)) {
        return code == kEnglish;
    }
    if (!translator.load(":/i18n/munchy_" + code + ".qm")) {
        return false;
    }
    return QCoreApplication::installTranslator(&translator);
}

QString UseChosenLanguage(const QSettings& settings) {
    const QString code = ChosenLanguage(settings);
    UseLanguage(code);
    return code;
}

#pragma once

#include <QString>

class QSettings;

// A language the game speaks: its code, as the translation files are named, and its own name,
// in UTF-8, as the Language menu shows it.
struct GameLanguage {
    const char* pszCode;
    const char* pszOwnName;
};

inline constexpr GameLanguage kGameLanguages[] = {
    {"en", "English"},      {"de", "Deutsch"},  {"fr", "Fran\u00E7ais"},
    {"es", "Espa\u00F1ol"}, {"it", "Italiano"}, {"pt_BR", "Portugu\u00EAs (Brasil)"},
    {"nl", "Nederlands"},
};
inline constexpr const char* kEnglish = "en";

// The code of ours a locale name asks for ("de_DE.UTF-8" and "de" give "de", "pt" and
// "pt_BR" give "pt_BR"); empty for a language the game does not speak, "C" and "POSIX".
QString LanguageOfLocale(const QString& locale);
// The system's language: the first of ours in LANGUAGE (a colon list such as "fr:en"), else
// that of LC_ALL, LC_MESSAGES or LANG, the first that is set; English when none is ours.
QString SystemLanguage();
// The language remembered in the settings store; an unknown or missing value reads as the
// system's.
QString ChosenLanguage(const QSettings& settings);
void RememberLanguage(QSettings& settings, const QString& code);
// Puts the language's translation in use, replacing the one in use before; needs the
// application object. English, an unknown code or a translation that cannot be read leave the
// English texts: false then, except for English itself.
bool UseLanguage(const QString& code);
// Puts the chosen language in use; its code.
QString UseChosenLanguage(const QSettings& settings);

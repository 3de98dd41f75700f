/*
 * Looks up translated texts through Qt and converts them to Windows-1252, falling back to the
 * English source when a translation is missing or empty, and fills numbered markers with
 * arguments.
 */
#include "platform/translation/translation.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

#include "platform/translation/codepage.h"

namespace {

std::string ToWindows1252(const QString& text) {
    std::string result;
    // Whole code points are used, so a character outside the basic plane becomes a single '?'.
    for (const char32_t code : text.toUcs4()) {
        result.push_back(Windows1252Of(code));
    }
    return result;
}

}  // namespace

std::string TranslatedText(const char* context, const char* source) {
    const QString text = QCoreApplication::translate(context, source);
    return text.isEmpty() ? std::string(source) : ToWindows1252(text);
}

// Qt gives back the source itself when no translation holds the text.
std::string TranslatedCount(const char* context, const char* plural, const char* singular, int n) {
    const QString text = QCoreApplication::translate(context, plural, singular, n);
    if (text.isEmpty() || text == QString::fromUtf8(plural)) {
        return n == 1 ? singular : plural;
    }
    return ToWindows1252(text);
}

std::string WithArgs(std::string_view text, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool bMarker =
            text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        // A marker with no matching argument gets an index past the end and is copied as text.
        const auto nArg = bMarker ? static_cast<std::size_t>(text[i + 1] - '1') : values.size();
        if (nArg < values.size()) {
            result += values[nArg];
            // Skips the digit; only one digit is read, so "%10" gives the first argument followed
            // by "0".
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

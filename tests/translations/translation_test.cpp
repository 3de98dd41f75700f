// The look-up the plain libraries call: the loaded translation where it has a text, the English
// source wherever it has none, never an empty label.
#include "platform/translation/translation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <initializer_list>
#include <map>
#include <utility>

#include "platform/translation/codepage.h"

namespace {

// A translation held in a table; a text missing from it has no translation, as in a .qm.
class TableTranslator : public QTranslator {
public:
    // The translator installs itself on construction and removes itself on destruction, so its
    // texts apply only while it is in scope.
    explicit TableTranslator(std::initializer_list<std::pair<const QString, QString>> table)
        : m_table(table) {
        QCoreApplication::installTranslator(this);
    }
    ~TableTranslator() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char* /*context*/, const char* source, const char* /*disambiguation*/,
                      int n) const override {
        // Plural lookups (n >= 0) use the source text plus "#" as the key, which keeps count forms
        // apart from plain entries with the same source.
        const auto it = m_table.find(QString::fromUtf8(source) + (n >= 0 ? "#" : ""));
        if (it == m_table.end()) {
            // An empty QString here means there is no translation for this text.
            return {};
        }
        // A count of 1 takes the text before the first '|' and any other count takes the text
        // after the last one. An entry without '|' serves both.
        return n == 1 ? it->second.section('|', 0, 0) : it->second.section('|', -1);
    }

private:
    std::map<QString, QString> m_table;
};

TEST(TranslatedText, GivesTheTranslationInWindows1252AndTheSourceWhereThereIsNone) {
    const TableTranslator translator({{"Paused", "Pause \u00E0 l'\u00E9tang"}, {"Munchy", ""}});
    // The expected bytes are the Windows-1252 codes for à and é.
    EXPECT_EQ(TranslatedText("Pond", "Paused"), "Pause \xE0 l'\xE9tang");
    // "Munchy" is translated to an empty string, so it must fall back to the source rather than
    // give an empty label.
    EXPECT_EQ(TranslatedText("Pond", "Munchy"), "Munchy");
    EXPECT_EQ(TranslatedText("Pond", "Press P to play"), "Press P to play");
}

TEST(TranslatedText, ACharacterOutsideWindows1252BecomesAQuestionMark) {
    const TableTranslator translator({{"Paused", "\u041F\u0430\u0443\u0437\u0430 \u20AC"}});
    // Each Cyrillic letter becomes '?', and the euro sign becomes its Windows-1252 byte 0x80.
    EXPECT_EQ(TranslatedText("Pond", "Paused"), "????? \x80");
}

TEST(TranslatedCount, ChoosesTheTranslationsFormOrTheEnglishOneByCount) {
    const char* const plural = "%d Tadpoles left...";
    const char* const singular = "%d Tadpole left...";
    // With no translator installed, only a count of 1 takes the singular; 0 and 2 take the plural.
    for (const int n : {0, 1, 2}) {
        EXPECT_EQ(TranslatedCount("Level screens", plural, singular, n), n == 1 ? singular : plural)
            << n;
    }
    const TableTranslator translator({{"%d Tadpoles left...#", "%d Kaulquappe|%d Kaulquappen"}});
    EXPECT_EQ(TranslatedCount("Level screens", plural, singular, 1), "%d Kaulquappe");
    EXPECT_EQ(TranslatedCount("Level screens", plural, singular, 7), "%d Kaulquappen");
}

TEST(WithArgs, FillsTheMarkersInAnyOrderAndLeavesTheRest) {
    const struct {
        const char* text;
        std::initializer_list<std::string_view> args;
        const char* expected;
    } cases[] = {
        {"Level %1 Score:", {"7"}, "Level 7 Score:"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 and %3", {"x"}, "x and %3"},
        {"100% sure, %1%", {"50"}, "100% sure, 50%"},
        {"%1", {"%2"}, "%2"},
        {"ends with %", {}, "ends with %"},
    };
    for (const auto& c : cases) {
        // A marker without an argument stays as it is, a % not followed by a digit is kept, and an
        // argument's own text, such as "%2", is not expanded again.
        EXPECT_EQ(WithArgs(c.text, c.args), c.expected) << c.text;
    }
}

TEST(Utf8From1252, EncodesEveryByteAsItsCharacter) {
    EXPECT_EQ(Utf8From1252("a + 3"), "a + 3");
    EXPECT_EQ(Utf8From1252("\xC0 bient\xF4t\xA0:"), "\u00C0 bient\u00F4t\u00A0:");
    EXPECT_EQ(Utf8From1252("\x80\x9C\xFF"), "\u20AC\u0153\u00FF");
    // 0x81 is undefined in Windows-1252, so it becomes the replacement character U+FFFD.
    EXPECT_EQ(Utf8From1252("\x81"), "\uFFFD");
}

}  // namespace

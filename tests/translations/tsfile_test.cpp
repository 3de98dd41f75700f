// Every translation of every finished language, as a player meets it: there, in the code page
// the game keeps its texts in, and with the numbers and line breaks of its English source in
// their places.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

#include "platform/translation/codepage.h"

namespace {

// Reads each language's Qt .ts file into one record per message and checks every translation in
// it. ReadTs walks the XML, remembers the latest context name and hands each message element to
// ReadMessage. ReadMessage collects the source text, the translation's type attribute and its
// forms. The parameterised test runs once for each code in MUNCHY_LANGUAGES, opening
// munchy_<code>.ts under MUNCHY_TS_DIR. It requires every message to be finished, not blank,
// within Windows-1252, and to carry the same sorted placeholders as its source.
struct TsMessage {
    QString context;
    QString source;
    QString type;  // "unfinished", "vanished", "obsolete" or empty for a finished one
    QStringList forms;
};

// Builds the failure label; context Pond with source Hi gives Pond: "Hi".
QString Where(const TsMessage& message) {
    return message.context + ": \"" + message.source + "\"";
}

// Expects the reader to be just inside a message element. readNextStartElement returns false at
// that message's end tag, which ends the loop, and children other than source and translation are
// skipped whole.
TsMessage ReadMessage(QXmlStreamReader& xml, const QString& context) {
    TsMessage message{context, {}, {}, {}};
    while (xml.readNextStartElement()) {
        if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.type = xml.attributes().value("type").toString();
            bool bNumerus = false;
            QString text;
            // Walks the tokens by hand because a plural translation nests numerusform elements.
            // Characters are gathered into text, but that text is kept only when no numerusform
            // appeared, so a plain translation yields one form and a plural one yields one form
            // per numerusform.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters()) {
                    text += xml.text();
                } else if (xml.isStartElement() && xml.name() == u"numerusform") {
                    bNumerus = true;
                    message.forms << xml.readElementText();
                } else if (xml.isEndElement() && xml.name() == u"translation") {
                    break;
                }
            }
            if (!bNumerus) {
                message.forms << text;
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return message;
}

std::vector<TsMessage> ReadTs(const QString& path) {
    QFile file(path);
    // If the file will not open, no messages are read, and the test's emptiness check then reports
    // it.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<TsMessage> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        // A context's name element comes before its messages, so each message is tagged with the
        // context that encloses it.
        if (xml.isStartElement() && xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"message") {
            messages.push_back(ReadMessage(xml, context));
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The markers the code fills in and, in a painted message, the line breaks it is laid out by;
// any other text may break its lines where its language reads best.
QStringList Placeholders(const QString& text, const QString& context) {
    static const QRegularExpression marker(R"(%[1-9dn])");
    static const QRegularExpression markerOrLine(R"(%[1-9dn]|\n)");
    const bool bPainted = context == "Pond" || context == "Level screens";
    QStringList found;
    for (const auto& match : (bPainted ? markerOrLine : marker).globalMatch(text)) {
        found << match.captured();
    }
    // Sorting lets a translation reorder its markers while still needing each one as often as the
    // source has it; in Pond, "a%1\n%d" gives \n, %1, %d.
    found.sort();
    return found;
}

// toUcs4 turns a surrogate pair into a single code. A real question mark is let through before
// Windows1252Of is asked, since '?' is the result compared against.
bool FitsWindows1252(const QString& text) {
    const auto codes = text.toUcs4();
    return std::all_of(codes.begin(), codes.end(),
                       [](char32_t code) { return code == U'?' || Windows1252Of(code) != '?'; });
}

std::vector<std::string> Languages() {
    std::vector<std::string> codes;
    // Empty entries, such as one after a trailing comma, are dropped.
    for (const QString& code : QString(MUNCHY_LANGUAGES).split(',', Qt::SkipEmptyParts)) {
        codes.push_back(code.toStdString());
    }
    return codes;
}

class TranslationFile : public testing::TestWithParam<std::string> {
protected:
    // Parses the file anew on every call.
    std::vector<TsMessage> Messages() const {
        return ReadTs(QString(MUNCHY_TS_DIR) + "/munchy_" + QString::fromStdString(GetParam()) +
                      ".ts");
    }
};

TEST_P(TranslationFile, EveryTextIsTranslatedInWindows1252WithItsSourcesPlaceholders) {
    const std::vector<TsMessage> messages = Messages();
    // Stops here, so a missing or unreadable file cannot pass by having no messages to loop over.
    ASSERT_FALSE(messages.empty());
    for (const TsMessage& message : messages) {
        const std::string where = Where(message).toStdString();
        // Any type at all, whether unfinished, vanished or obsolete, fails.
        EXPECT_TRUE(message.type.isEmpty()) << message.type.toStdString() << ": " << where;
        ASSERT_FALSE(message.forms.empty()) << where;
        for (const QString& form : message.forms) {
            EXPECT_FALSE(form.trimmed().isEmpty()) << "empty: " << where;
            EXPECT_TRUE(FitsWindows1252(form)) << "outside Windows-1252: " << form.toStdString();
            EXPECT_EQ(Placeholders(form, message.context),
                      Placeholders(message.source, message.context))
                << form.toStdString() << " for " << where;
        }
    }
}

// Names each instance by its language code, so a failure shows which file it came from.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, testing::ValuesIn(Languages()),
                         [](const auto& param) { return param.param; });

}  // namespace

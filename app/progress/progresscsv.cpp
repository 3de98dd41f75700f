/*
 * Builds the progress export as CSV text. Each level row becomes a list of field strings, each
 * field is quoted when needed, and the fields are joined into CR LF-ended lines under a fixed
 * header. Games are numbered from 1 in the order their keys first appear, so database keys never
 * show.
 */
#include "app/progress/progresscsv.h"

#include <QString>
#include <map>
#include <vector>

#include "platform/drawing/qtbridge.h"

namespace {

const char* const kHeader[] = {"game",    "game started", "level finished", "level",
                               "frogs",   "bugs",         "wrong clicks",   "seconds played",
                               "points",  "time bonus",   "accuracy bonus", "score",
                               "outcome", "wrong bugs"};

std::string Field(const std::string& text) {
    // Text without a comma, quote, CR or LF is written as it is. Otherwise it is wrapped in quotes
    // with each quote doubled, so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

std::string WrongBugs(const std::vector<Mistake>& mistakes) {
    std::string text;
    for (const Mistake& mistake : mistakes) {
        // Labels are kept in Windows-1252 and converted to UTF-8 here.
        text += (text.empty() ? "" : "; ") + FromWindows1252(mistake.strEquation).toStdString();
    }
    return text;
}

std::string Seconds(int nTenths) {
    // Tenths become seconds with one decimal: 125 gives "12.5".
    return QString::number(nTenths / 10.0, 'f', 1).toStdString();
}

std::vector<std::string> FieldsOf(const LevelRow& row, int nGame) {
    const LevelRecord& l = row.level;
    return {std::to_string(nGame),
            row.strGameStarted,
            row.strFinishedAt,
            std::to_string(l.nLevel),
            std::to_string(l.nFrogs),
            std::to_string(l.nBugs),
            std::to_string(l.nWrongClicks),
            Seconds(l.nPlayTenths),
            std::to_string(l.nPoints),
            std::to_string(l.nTimeBonus),
            std::to_string(l.nAccuracyBonus),
            std::to_string(l.nScore),
            OutcomeName(l.outcome),
            WrongBugs(l.mistakes)};
}

std::string Line(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        line += (i == 0 ? "" : ",") + Field(fields[i]);
    }
    return line + "\r\n";
}

}  // namespace

std::string ProgressCsv(const LevelRows& rows) {
    std::string csv = Line({std::begin(kHeader), std::end(kHeader)});
    std::map<std::int64_t, int> games;
    for (const LevelRow& row : rows) {
        // try_emplace keeps the number of a key already seen, and a new key gets the count so far
        // plus one. Keys 7, 7, 9 give games 1, 1, 2.
        const int nGame =
            games.try_emplace(row.nGame, static_cast<int>(games.size()) + 1).first->second;
        csv += Line(FieldsOf(row, nGame));
    }
    return csv;
}

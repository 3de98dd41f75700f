// The progress database, its recorder, the report's figures and the CSV export.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <csignal>
#include <string>
#include <tuple>

#include "app/progress/equationkind.h"
#include "app/progress/mistakehistory.h"
#include "app/progress/progresscsv.h"
#include "app/progress/progressdb.h"
#include "app/progress/progressfigures.h"
#include "app/progress/progressrecorder.h"
#include "progressfixture.h"

namespace {

using ProgressTest = ProgressFixture;

// Splits text at each CR LF and fails the test if anything follows the last one, so a final line
// without its CR LF is an error; the pieces come back without their line ends.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t nFrom = 0;
    for (std::size_t n; (n = text.find("\r\n", nFrom)) != std::string::npos; nFrom = n + 2) {
        lines.push_back(text.substr(nFrom, n - nFrom));
    }
    EXPECT_EQ(nFrom, text.size()) << "every line ends in CR LF";
    return lines;
}

int UserVersion(QSqlDatabase& db) {
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec("PRAGMA user_version") && query.next());
    return query.value(0).toInt();
}

// Each label is classed by its operator, and a pair of bars marks an absolute value. A label with
// a third term is kThreeTerm even when it also has bars, as |2 - 9| + 1 shows. A minus on a number
// leaves the kind to the operator between the terms.
TEST(EquationKindTest, LabelsAreToldApartByTheirOperatorsAndBars) {
    const std::pair<const char*, EquationKind> cases[] = {
        {"4 + 3", EquationKind::kAdd},
        {"a + 13", EquationKind::kAdd},
        {"4 + -3", EquationKind::kAdd},
        {"-4 - a", EquationKind::kSubtract},
        {"3 x 4", EquationKind::kMultiply},
        {"a x 2", EquationKind::kMultiply},
        {"12 \xF7 a", EquationKind::kDivide},
        {"|3 - 7|", EquationKind::kAbsolute},
        {"|a + 2|", EquationKind::kAbsolute},
        {"2 + 3 x 4", EquationKind::kThreeTerm},
        {"|2 - 9| + 1", EquationKind::kThreeTerm},
    };
    for (const auto& [label, kind] : cases) {
        EXPECT_EQ(KindOf(label), kind) << label;
    }
}

// RecordScriptedGames leaves two games: levels 1 to 3 of the first and level 1 of the second.
// Score runs on across a game, as 346 + 40 + 120 + 1 = 507 shows. A level's wrong bugs are joined
// with '; ', and the division sign is written as the UTF-8 bytes \xC3\xB7.
TEST_F(ProgressTest, TheCsvOfAScriptedGameHasOneRowALevelInTheOrderPlayed) {
    RecordScriptedGames();
    CProgressDb db(Folder());
    const std::vector<std::string> lines = Lines(ProgressCsv(db.Levels()));
    const std::vector<std::string> expected = {
        "game,game started,level finished,level,frogs,bugs,wrong clicks,seconds played,points,"
        "time bonus,accuracy bonus,score,outcome,wrong bugs",
        "1,2023-11-14 22:13:20,2023-11-14 22:14:20,1,2,4,0,35.2,40,300,6,346,up,",
        "1,2023-11-14 22:13:20,2023-11-14 22:15:20,2,3,6,2,61.1,40,120,1,507,up,a + 3; 3 x 2",
        "1,2023-11-14 22:13:20,2023-11-14 22:16:20,3,4,8,9,125.0,-10,0,0,497,down,"
        "a + 3; 12 \xC3\xB7 4; a + 3; 2 + 3 x 2",
        "2,2023-11-14 22:16:20,2023-11-14 22:17:20,1,2,4,1,8.0,30,250,3,283,same,a + 3",
    };
    EXPECT_EQ(lines, expected);
}

// A field with a comma or a double quote is wrapped in quotes and each quote inside is doubled,
// after the two mistakes are joined with '; ' into one field.
TEST(ProgressCsvTest, FieldsWithCommasOrQuotesAreQuoted) {
    LevelRow row;
    row.nGame = 7;
    row.level.mistakes = {{1, "1,5 + 1", '\0', 0, 0}, {1, "\"2\" + 1", '\0', 0, 0}};
    const std::string csv = ProgressCsv({row});
    EXPECT_NE(csv.find(",\"1,5 + 1; \"\"2\"\" + 1\"\r\n"), std::string::npos) << csv;
}

// Percent is the share of right answers: 9 right and 4 wrong give 69, and the first game's 18
// right and 11 wrong give 62. mostMissed puts "a + 3" with variable '4' first, missed four times.
TEST_F(ProgressTest, TheReportsFiguresOfAScriptedGame) {
    RecordScriptedGames();
    CProgressDb db(Folder());
    const ProgressFigures f = FiguresOf(db.Levels());
    EXPECT_EQ(std::tie(f.nGames, f.nLevels, f.nHighestLevel), std::make_tuple(2, 4, 3));
    const std::pair<EquationKind, std::tuple<int, int, int>> kinds[] = {
        {EquationKind::kAdd, {9, 4, 69}},       {EquationKind::kSubtract, {6, 0, 100}},
        {EquationKind::kMultiply, {3, 1, 75}},  {EquationKind::kDivide, {1, 1, 50}},
        {EquationKind::kAbsolute, {2, 0, 100}}, {EquationKind::kThreeTerm, {1, 1, 50}},
    };
    for (const auto& [kind, expected] : kinds) {
        const Tally& t = f.byKind[static_cast<std::size_t>(kind)];
        EXPECT_EQ(std::make_tuple(t.nRight, t.nWrong, t.Percent()), expected)
            << static_cast<int>(kind);
    }
    ASSERT_EQ(f.lastGames.size(), 2u);
    EXPECT_EQ(f.lastGames[0].strStarted, "2023-11-14 22:13:20");
    EXPECT_EQ(std::make_tuple(f.lastGames[0].tally.nRight, f.lastGames[0].tally.nWrong,
                              f.lastGames[0].tally.Percent()),
              std::make_tuple(18, 11, 62));
    EXPECT_EQ(f.lastGames[1].tally.Percent(), 80);
    ASSERT_EQ(f.mostMissed.size(), 4u);
    EXPECT_EQ(
        std::tie(f.mostMissed[0].strEquation, f.mostMissed[0].cVariable, f.mostMissed[0].nTimes),
        std::make_tuple(std::string("a + 3"), '4', 4));
    EXPECT_EQ(f.mostMissed[1].nTimes, 1);
}

// Twelve games with no levels played. lastGames keeps the newest ten, oldest first, so it starts
// at game 3, and a game with no answers has an empty tally whose Percent is 0.
TEST(ProgressFiguresTest, OnlyTheLastTenGamesAreChartedAndNoPlayHasNoShare) {
    LevelRows rows;
    for (int nGame = 1; nGame <= 12; ++nGame) {
        LevelRow row;
        row.nGame = nGame;
        row.strGameStarted = std::to_string(nGame);
        rows.push_back(row);
    }
    const ProgressFigures f = FiguresOf(rows);
    EXPECT_EQ(f.nGames, 12);
    ASSERT_EQ(f.lastGames.size(), 10u);
    EXPECT_EQ(f.lastGames.front().strStarted, "3");
    EXPECT_TRUE(f.lastGames.front().tally.IsEmpty());
    EXPECT_EQ(f.lastGames.front().tally.Percent(), 0);
}

// Version 1 kept levels without games; its levels become one game and nothing is lost.
TEST_F(ProgressTest, AVersionOneDatabaseIsBroughtForwardWithItsLevelsAndMistakes) {
    {
        // Builds a version 1 file by hand on a separate connection and closes it before
        // CProgressDb opens the folder.
        QSqlDatabase old = Connect("v1");
        QSqlQuery query(old);
        for (const char* sql :
             {"CREATE TABLE levels(id INTEGER PRIMARY KEY, finished_at TEXT NOT NULL, level "
              "INTEGER NOT NULL, frogs INTEGER NOT NULL, bugs INTEGER NOT NULL, wrong_clicks "
              "INTEGER NOT NULL, seconds INTEGER NOT NULL, points INTEGER NOT NULL, "
              "time_bonus INTEGER NOT NULL, accuracy_bonus INTEGER NOT NULL, outcome TEXT "
              "NOT NULL)",
              "CREATE TABLE mistakes(id INTEGER PRIMARY KEY, level_id INTEGER NOT NULL "
              "REFERENCES levels(id), equation TEXT NOT NULL, variable TEXT NOT NULL, "
              "true_value INTEGER NOT NULL, frog_number INTEGER NOT NULL)",
              "INSERT INTO levels VALUES(1, '2023-01-02 10:00:00', 4, 5, 10, 3, 42, 70, 200, "
              "10, 'same')",
              "INSERT INTO levels VALUES(2, '2023-01-02 10:01:00', 5, 5, 10, 0, 30, 100, 300, "
              "45, 'up')",
              "INSERT INTO mistakes VALUES(1, 1, 'a \xC3\xB7 2', '8', 4, 6)",
              "PRAGMA user_version = 1"}) {
            ASSERT_TRUE(query.exec(sql)) << sql << query.lastError().text().toStdString();
        }
        old.close();
    }
    // The upgrade happens in place, so nothing is kept aside. Both old levels fall in one game
    // started at the first level's finish time, and 42 seconds become 420 tenths. 'same' and 'up'
    // become kStayed and kPromoted, and the stored \xC3\xB7 reads back as the single byte \xF7,
    // with the mistake's level taken from its level row.
    CProgressDb db(Folder());
    ASSERT_TRUE(db.IsOpen());
    EXPECT_TRUE(db.KeptAsidePath().isEmpty());
    LevelRows rows = db.Levels();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].nGame, rows[1].nGame);
    EXPECT_EQ(rows[0].strGameStarted, "2023-01-02 10:00:00");
    const LevelRecord& l = rows[0].level;
    EXPECT_EQ(std::make_tuple(l.nLevel, l.nWrongClicks, l.nPlayTenths, l.nTimeBonus, l.outcome),
              std::make_tuple(4, 3, 420, 200, LevelOutcome::kStayed));
    ASSERT_EQ(l.mistakes.size(), 1u);
    EXPECT_EQ(std::tie(l.mistakes[0].strEquation, l.mistakes[0].cVariable, l.mistakes[0].nLevel),
              std::make_tuple(std::string("a \xF7 2"), '8', 4));
    EXPECT_EQ(rows[1].level.outcome, LevelOutcome::kPromoted);

    // A game of 0 asks RecordLevel for a new game, whose id it writes back into nGame.
    std::int64_t nGame = 0;
    ASSERT_EQ(db.RecordLevel(nGame, "2023-02-01 09:00:00", "2023-02-01 09:02:00", {}),
              CProgressDb::Write::kWritten);
    EXPECT_NE(nGame, rows[0].nGame) << "a new game after the old ones";
    EXPECT_EQ(db.Levels().size(), 3u);
    QSqlDatabase check = Connect("check");
    // A fresh connection sees the current schema version, so the upgrade reached the file.
    EXPECT_EQ(UserVersion(check), CProgressDb::kSchemaVersion);
}

TEST_F(ProgressTest, ADamagedDatabaseIsKeptAsideUntouchedAndANewOneStarted) {
    // The SQLite header followed by noise; sizing from the array keeps the embedded NUL and the
    // bytes after it.
    const char kHeaderThenNoise[] = "SQLite format 3\0 but nothing after it is a database";
    const QByteArray damaged(kHeaderThenNoise, sizeof kHeaderThenNoise - 1);
    // A .damaged file already exists, so the damaged database has to go to another name rather
    // than over it.
    for (const auto& [name, bytes] : {std::pair{"progress.sqlite", damaged},
                                      std::pair{"progress.sqlite.damaged", QByteArray("older")}}) {
        QFile file(Folder() + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    CProgressRecorder recorder(Folder());
    ASSERT_NE(recorder.Db(), nullptr);
    ASSERT_TRUE(recorder.Db()->IsOpen());
    const QString kept = DbPath() + ".damaged.1";
    EXPECT_EQ(recorder.Db()->KeptAsidePath(), kept);
    // TakeMessage hands the notice over once and clears it.
    const QString message = recorder.TakeMessage();
    EXPECT_TRUE(message.contains(kept)) << message.toStdString();
    EXPECT_TRUE(recorder.TakeMessage().isEmpty()) << "said once";
    // Both set-aside files keep their exact bytes.
    for (const auto& [path, bytes] :
         {std::pair{kept, damaged}, std::pair{DbPath() + ".damaged", QByteArray("older")}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(file.readAll(), bytes) << path.toStdString();
    }
    // The new database takes a level at once.
    recorder.LevelFinished(ScriptedLevels()[0]);
    EXPECT_EQ(recorder.Db()->Levels().size(), 1u);
}

// Another copy of the game holds the database: the level waits and is written with the next.
TEST_F(ProgressTest, ALevelThatFindsTheDatabaseLockedIsWrittenWithTheNextOneAndSaidOnce) {
    // A second connection holds an exclusive transaction, so the recorder cannot write until
    // COMMIT.
    CProgressRecorder recorder(Folder());
    QSqlDatabase other = Connect("other");
    QSqlQuery hold(other);
    ASSERT_TRUE(hold.exec("BEGIN EXCLUSIVE"));
    const std::vector<LevelRecord> levels = ScriptedLevels();
    recorder.LevelFinished(levels[0]);
    // GameStarted between the two waiting levels ends the first level's game, so the held levels
    // keep separate games.
    recorder.GameStarted();
    recorder.LevelFinished(levels[1]);
    const QString message = recorder.TakeMessage();
    EXPECT_TRUE(message.contains("Another copy")) << message.toStdString();
    EXPECT_TRUE(recorder.TakeMessage().isEmpty()) << "said once";
    ASSERT_TRUE(hold.exec("COMMIT"));
    // The first level after the lock is released is stored with the two that waited, in the order
    // played.
    recorder.LevelFinished(levels[2]);
    const LevelRows rows = recorder.Db()->Levels();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].level.nLevel, 1);
    EXPECT_NE(rows[0].nGame, rows[1].nGame) << "the first level's game ended before";
    EXPECT_EQ(rows[1].nGame, rows[2].nGame);
    EXPECT_EQ(recorder.CurrentGame(), rows[2].nGame);
}

TEST_F(ProgressTest, MyMistakesListsEveryGameNewestFirstWithTheLevelInPlay) {
    RecordScriptedGames();
    CProgressDb db(Folder());
    const LevelRows rows = db.Levels();
    struct Case {
        GameInPlay game;
        std::vector<std::pair<std::string, std::vector<std::string>>> expected;
    };
    const std::vector<std::string> firstGame = {"2 + 3 x 2", "a + 3", "12 \xF7 4",
                                                "a + 3",     "3 x 2", "a + 3"};
    // A game in play that is the last recorded game puts its mistake in front of that game's own.
    // Game 0 with mistakes is listed as a new newest game under its start time, and game 0 with
    // none is left out. Within a game mistakes run newest first, so firstGame is level 3's
    // mistakes reversed, then level 2's.
    const Case cases[] = {
        {{rows.back().nGame, "later", {{1, "7 - 1", '\0', 6, 5}}},
         {{"2023-11-14 22:16:20", {"7 - 1", "a + 3"}}, {"2023-11-14 22:13:20", firstGame}}},
        {{0, "2023-11-14 23:00:00", {{1, "7 - 1", '\0', 6, 5}}},
         {{"2023-11-14 23:00:00", {"7 - 1"}},
          {"2023-11-14 22:16:20", {"a + 3"}},
          {"2023-11-14 22:13:20", firstGame}}},
        {{0, "2023-11-14 23:00:00", {}},
         {{"2023-11-14 22:16:20", {"a + 3"}}, {"2023-11-14 22:13:20", firstGame}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, std::vector<std::string>>> shown;
        for (const GameMistakes& game : MistakesByGame(rows, c.game)) {
            shown.emplace_back(game.strStarted, std::vector<std::string>{});
            for (const Mistake& mistake : game.mistakes) {
                shown.back().second.push_back(mistake.strEquation);
            }
        }
        EXPECT_EQ(shown, c.expected) << c.game.nGame;
    }
}

// With no folder the recorder has no database, drops finished levels and creates no file.
TEST_F(ProgressTest, NoFolderKeepsNoProgress) {
    CProgressRecorder recorder(std::nullopt);
    recorder.LevelFinished(ScriptedLevels()[0]);
    EXPECT_EQ(recorder.Db(), nullptr);
    EXPECT_FALSE(QFile::exists(DbPath()));
}

}  // namespace

namespace {

// The game killed at once after a level end keeps that level.
TEST_F(ProgressTest, ALevelsRecordSurvivesTheProgramKilledRightAfterTheLevelEnd) {
    QProcess helper;
    helper.start(MUNCHY_PROGRESS_KILL_HELPER, {Folder()});
    ASSERT_TRUE(helper.waitForStarted());
    // Waits up to 20 seconds at a time for the helper's first line.
    while (!helper.canReadLine()) {
        ASSERT_TRUE(helper.waitForReadyRead(20000)) << "the helper said nothing";
    }
    ASSERT_EQ(helper.readLine().trimmed(), "recorded");
    // SIGKILL ends the helper at once, after it reported the level recorded.
    ASSERT_EQ(::kill(static_cast<pid_t>(helper.processId()), SIGKILL), 0);
    ASSERT_TRUE(helper.waitForFinished());
    EXPECT_EQ(helper.exitStatus(), QProcess::CrashExit);

    // Reopening finds a readable file holding only the level the helper recorded,
    // ScriptedLevels()[1], with its mistakes and equations.
    CProgressDb db(Folder());
    EXPECT_TRUE(db.KeptAsidePath().isEmpty());
    const LevelRows rows = db.Levels();
    ASSERT_EQ(rows.size(), 1u);
    const LevelRecord expected = ScriptedLevels()[1];
    EXPECT_EQ(std::tie(rows[0].level.nLevel, rows[0].level.nScore, rows[0].level.outcome),
              std::tie(expected.nLevel, expected.nScore, expected.outcome));
    EXPECT_EQ(rows[0].level.mistakes.size(), expected.mistakes.size());
    EXPECT_EQ(rows[0].level.equations, expected.equations);
}

}  // namespace

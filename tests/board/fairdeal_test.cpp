#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "board/fairdeal.h"
#include "board/gameboard.h"
#include "support/canvas.h"
#include "support/gameglobals.h"
#include "support/scripteddialoghost.h"

namespace {

// The frogs a player has on level nLevel after winning every level before it.
void StartLevelOfPerfectPlay(CGameBoard& board, int nLevel, int bPlayHard) {
    board.m_bPlayHard = bPlayHard;
    board.m_nLevel = nLevel;
    board.SetDiduCount(std::min(nLevel + 1, CGameBoard::kMaxFrogs));
    board.StartLevel();
}

std::string Describe(const CGameBoard& board) {
    std::string text = "frogs";
    for (int i = 0; i < board.m_nFrogs; ++i) {
        text += ' ' + std::to_string(board.m_pFrogs[static_cast<std::size_t>(i)]->m_nNumber);
    }
    for (int i = 0; i < board.m_nBugs; ++i) {
        const CLabelSprite& bug = *board.m_pBugs[static_cast<std::size_t>(i)];
        text += " | " + bug.m_strLabel + " = " + std::to_string(bug.m_nValue);
    }
    return text;
}

TEST(FairDeal, EquationValueReadsTheGamesTexts) {
    struct Case {
        const char* text;
        int nDigit;
        std::optional<std::int64_t> value;
    } const cases[] = {
        {"a + 4", 3, 7},     {"9 - a", 3, 6},     {"a x 7", 2, 14},  {"8 \xF7 a", 4, 2},
        {"8 / a", 3, {}},    {"8 \xF7 a", 0, {}}, {"|a - 9|", 2, 7}, {"|2 - a| x 3", 7, 15},
        {"a x 2 - 4", 5, 6}, {"-3 + a", 1, -2},   {"Error!", 1, {}}, {"a", 6, 6},
        {"a +", 1, {}},      {"a ? 2", 1, {}},    {"12 * a", 2, 24},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EquationValue(c.text, c.nDigit), c.value) << c.text << " with a = " << c.nDigit;
    }
}

// Two digits fit "a x 1" when frogs show 2 and 3: a cannot be worked out.
TEST(FairDeal, CheckFindsEachFault) {
    GameGlobalsGuard globals(3);
    CGameBoard board;
    StartLevelOfPerfectPlay(board, 1, 0);
    board.SetDiduCount(2);
    board.m_pFrogs[0]->SetNumber(2);
    board.m_pFrogs[1]->SetNumber(3);
    board.m_nBugs = 2;
    board.m_pBugs[0]->SetLabel(2, "a x 1");
    board.m_pBugs[1]->SetLabel(2, "a + 0");
    FairDealCheck check = CheckFairDeal(board);
    EXPECT_FALSE(check.bVariableDeterminable);
    EXPECT_FALSE(check.bEveryFrogFed);
    EXPECT_TRUE(check.bEquationsVary);

    board.m_pBugs[1]->SetLabel(3, "a + 1");
    check = CheckFairDeal(board);
    EXPECT_TRUE(check.bVariableDeterminable) << "only a = 2 feeds both frogs";
    EXPECT_EQ(check.nDigit, 2);
    EXPECT_TRUE(check.bEveryFrogFed);

    board.m_pBugs[1]->SetLabel(2, "a x 1");
    EXPECT_FALSE(CheckFairDeal(board).bEquationsVary);
}

// Each row a deal a player would find unfair in one way (or none): a cannot be worked out
// because a second digit also makes every bug a frog's number, whichever of the two the bugs
// really stand for; a bug that shows another frog's number than its own; too few different
// equations for the bugs in play.
TEST(FairDeal, CheckNamesWhatIsUnfairAboutADeal) {
    struct Bug {
        const char* text;
        int nValue;
    };
    struct Row {
        const char* what;
        std::vector<int> frogs;
        std::vector<Bug> bugs;
        int nDigit;  // -1: a cannot be worked out
        bool bEveryFrogFed;
        bool bEquationsVary;
    } const rows[] = {
        {"a is 2, and 3 fits too", {2, 3}, {{"a x 1", 2}, {"a + 0", 2}}, -1, false, true},
        {"a is 3, and 2 fits too", {2, 3}, {{"a x 1", 3}, {"a + 0", 3}}, -1, false, true},
        {"only 2 fits", {2, 3}, {{"a x 1", 2}, {"a + 1", 3}}, 2, true, true},
        {"a bug of 2 shows 5", {2, 5}, {{"a + 0", 2}, {"a + 3", 2}}, -1, false, true},
        {"six bugs, six equations",
         {2, 3},
         {{"a x 1", 2}, {"a + 1", 3}, {"a + 0", 2}, {"4 - a", 2}, {"5 - a", 3}, {"6 \xF7 a", 3}},
         2,
         true,
         true},
        {"six bugs, five equations",
         {2, 3},
         {{"a x 1", 2}, {"a + 1", 3}, {"a + 0", 2}, {"4 - a", 2}, {"5 - a", 3}, {"a x 1", 2}},
         2,
         true,
         false},
        {"three bugs, three equations",
         {2, 3},
         {{"a x 1", 2}, {"a + 1", 3}, {"a + 0", 2}},
         2,
         true,
         true},
    };
    GameGlobalsGuard globals(3);
    CGameBoard board;
    StartLevelOfPerfectPlay(board, 1, 0);
    for (const Row& row : rows) {
        board.SetDiduCount(static_cast<int>(row.frogs.size()));
        for (std::size_t i = 0; i < row.frogs.size(); ++i) {
            board.m_pFrogs[i]->SetNumber(row.frogs[i]);
        }
        board.m_nBugs = static_cast<int>(row.bugs.size());
        for (std::size_t i = 0; i < row.bugs.size(); ++i) {
            board.m_pBugs[i]->SetLabel(row.bugs[i].nValue, row.bugs[i].text);
        }
        const FairDealCheck check = CheckFairDeal(board);
        EXPECT_EQ(check.nDigit, row.nDigit) << row.what;
        EXPECT_EQ(check.bVariableDeterminable, row.nDigit >= 0) << row.what;
        EXPECT_EQ(check.bEveryFrogFed, row.bEveryFrogFed) << row.what;
        EXPECT_EQ(check.bEquationsVary, row.bEquationsVary) << row.what;
    }
}

// The bugs a level has as a player who won every level before it meets it.
int BugsOfLevel(int nLevel, int bPlayHard) {
    CGameBoard board;
    StartLevelOfPerfectPlay(board, nLevel, bPlayHard);
    return board.m_nBugs;
}

// Every level a player can reach, at every seed the clock can give, normal and hard. The
// level's bugs and frogs are set up once; each seed then deals them.
TEST(FairDeal, EveryLevelAtEverySeedIsFair) {
    GameGlobalsGuard globals;
    int nMostTries = 0;
    for (const int bPlayHard : {0, 1}) {
        for (int nLevel = 1; nLevel <= 21; ++nLevel) {
            const int nBugs = BugsOfLevel(nLevel, bPlayHard);
            CGameBoard board;
            board.m_bFairDeal = 1;
            StartLevelOfPerfectPlay(board, nLevel, bPlayHard);
            for (std::uint32_t nSeed = 0; nSeed <= 141; ++nSeed) {
                globals.Seed(nSeed);
                board.m_nBugs = nBugs;
                board.MakeLevelEquations();
                const FairDealCheck check = CheckFairDeal(board);
                ASSERT_TRUE(check.Fair()) << "seed " << nSeed << " level " << nLevel << " hard "
                                          << bPlayHard << ": " << Describe(board);
                ASSERT_EQ(check.nDigit, board.m_cVariable - '0');
                ASSERT_EQ(board.m_nBugsToEat, nBugs);
                nMostTries = std::max(nMostTries, board.m_nFairDealTries);
            }
            EXPECT_EQ(board.m_bFairDealWarned, 0);
        }
    }
    RecordProperty("most_tries", nMostTries);
    std::cout << "most tries " << nMostTries << "\n";
}

// Terms of 10 to 20 have no one-digit term for a: the player hears once, at the next frame,
// and the levels are dealt the usual way, every bug a frog's number.
TEST(FairDeal, ImpossibleRangesAreSaidOnceAndDealtAsUsual) {
    ScriptedDialogHost host;
    GameGlobalsGuard globals(40);
    Canvas pond(640, 422, 0);
    CGameBoard board;
    board.m_EqnGen.m_nFirstMin = board.m_EqnGen.m_nAddMin = 10;
    board.m_EqnGen.m_nFirstMax = board.m_EqnGen.m_nAddMax = 20;
    board.m_bFairDeal = 1;
    for (int nLevel = 1; nLevel <= 3; ++nLevel) {
        StartLevelOfPerfectPlay(board, nLevel, 0);
        EXPECT_EQ(board.m_nBugsToEat, board.m_nBugs);
        EXPECT_TRUE(CheckFairDeal(board).bEveryFrogFed) << Describe(board);
        board.DrawFrame(&pond.dc);
    }
    ASSERT_EQ(host.m_messages.size(), 1u);
    EXPECT_NE(host.m_messages[0].text.find("Fair Deal"), std::string::npos);
}

// Fair Deal off is the usual deal: the same texts, values, numbers and draws as a board that
// never had it on.
TEST(FairDeal, OffDealsAsUsual) {
    GameGlobalsGuard globals;
    CGameBoard board;
    CGameBoard wasFair;
    wasFair.m_bFairDeal = 1;
    StartLevelOfPerfectPlay(wasFair, 5, 0);
    wasFair.m_bFairDeal = 0;
    for (int nLevel = 1; nLevel <= 21; ++nLevel) {
        for (CGameBoard* pBoard : {&board, &wasFair}) {
            for (auto& pFrog : pBoard->m_pFrogs) {
                pFrog->SetNumber(0);
            }
            globals.Seed(static_cast<std::uint32_t>(nLevel));
            StartLevelOfPerfectPlay(*pBoard, nLevel, 1);
        }
        EXPECT_EQ(Describe(board), Describe(wasFair)) << "level " << nLevel;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/gameboard.h"
#include "equations/random.h"
#include "support/gameglobals.h"
#include "support/textvalue.h"

namespace {

const CLabelSprite& BugAt(const CGameBoard& board, int i) {
    return *board.m_pBugs[static_cast<std::size_t>(i)];
}

const CDiduSprite& FrogAt(const CGameBoard& board, int i) {
    return *board.m_pFrogs[static_cast<std::size_t>(i)];
}

// Draws taken from g_random since it was seeded with `seed`, counted up to `limit`.
long DrawsSince(std::uint32_t seed, long limit) {
    CRandom replay;
    replay.m_nState = seed;
    long nDraws = 0;
    while (replay.m_nState != g_random.m_nState && nDraws <= limit) {
        replay.Next(0, 1);
        ++nDraws;
    }
    return nDraws;
}

// Empty when the level can be won: every bug in play carries a, and for one digit a every
// equation has its bug's value, which some frog shows; frogs ascend left to right.
std::string WhyNotWinnable(const CGameBoard& board) {
    if (board.m_nBugs < 1 || board.m_nBugsToEat != board.m_nBugs) {
        return "bugs to eat " + std::to_string(board.m_nBugsToEat) + " of " +
               std::to_string(board.m_nBugs);
    }
    std::set<int> numbers;
    for (int i = 0; i < board.m_nFrogs; ++i) {
        numbers.insert(FrogAt(board, i).m_nNumber);
        if (i > 0 && (FrogAt(board, i).m_nNumber < FrogAt(board, i - 1).m_nNumber ||
                      FrogAt(board, i).m_fX <= FrogAt(board, i - 1).m_fX)) {
            return "frog " + std::to_string(i) + " out of order";
        }
    }
    for (int i = 0; i < board.m_nBugs; ++i) {
        const CLabelSprite& bug = BugAt(board, i);
        if (!bug.m_bActive || numbers.count(bug.m_nValue) == 0 ||
            bug.m_strLabel.find('a') == std::string::npos) {
            return "bug " + std::to_string(i) + " '" + bug.m_strLabel +
                   "' = " + std::to_string(bug.m_nValue);
        }
    }
    for (int nA = 0; nA <= 9; ++nA) {
        bool bAllHold = true;
        for (int i = 0; i < board.m_nBugs && bAllHold; ++i) {
            const CLabelSprite& bug = BugAt(board, i);
            bAllHold =
                ValueOf(bug.m_strLabel, Reading::kLeftToRight, {.variable = nA}) == bug.m_nValue;
        }
        if (bAllHold) {
            return {};
        }
    }
    return "no digit a gives every bug its value";
}

TEST(LevelEquations, DealGivesEveryBugAFrogsNumberAndTheVariable) {
    GameGlobalsGuard globals;
    globals.Seed(99);
    CGameBoard board;
    board.SetDiduCount(4);
    board.m_nBugs = 12;
    board.MakeLevelEquations();
    EXPECT_EQ(board.m_nBugs, 12);
    EXPECT_EQ(WhyNotWinnable(board), "");
}

// Every frog still shows its old number while the frogs before it are dealt, the last one
// included, so a number all frogs showed never comes back; the new numbers differ.
TEST(LevelEquations, FrogNumbersAvoidEveryNumberShownBefore) {
    GameGlobalsGuard globals;
    for (const int nOld : {12, 6}) {
        globals.Seed(5);
        CGameBoard board;
        board.SetDiduCount(10);
        for (auto& frog : board.m_pFrogs) {
            frog->SetNumber(nOld);
        }
        board.m_nBugs = 20;
        board.MakeLevelEquations();
        std::set<int> dealt;
        for (int i = 0; i < 10; ++i) {
            dealt.insert(FrogAt(board, i).m_nNumber);
        }
        EXPECT_EQ(dealt.size(), 10u);
        EXPECT_EQ(dealt.count(nOld), 0u) << nOld;
    }
}

// With every term 1 each text keeps a lone 1 at its start, so no bug is replaced by a copy and
// the values show the deal: one bug per frog in turn, frog 0, 1, 2, then frog 0 again.
TEST(LevelEquations, FurtherBugsGoToTheFrogsInTurn) {
    GameGlobalsGuard globals;
    globals.Seed(7);
    CGameBoard board;
    board.m_EqnGen.m_nFirstMin = board.m_EqnGen.m_nFirstMax = 1;
    board.m_EqnGen.m_nAddMin = board.m_EqnGen.m_nAddMax = 1;
    board.SetDiduCount(3);
    for (int i = 0; i < 3; ++i) {
        board.m_pFrogs[static_cast<std::size_t>(i)]->SetNumber(100 + i);
    }
    board.m_nBugs = 11;
    board.MakeLevelEquations();

    ASSERT_EQ(board.m_nBugs, 11);
    const std::set<int> firstValues = {BugAt(board, 0).m_nValue, BugAt(board, 1).m_nValue,
                                       BugAt(board, 2).m_nValue};
    ASSERT_EQ(firstValues.size(), 3u) << "the frogs' numbers must differ to tell them apart";
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(BugAt(board, i).m_nValue, BugAt(board, i % 3).m_nValue)
            << "bug " << i << " '" << BugAt(board, i).m_strLabel << "'";
    }
}

// Only "10 + 1" can be dealt: every attempt deals the same text, with no one-digit first term
// for a variable, so the deal never sees two different equations and stops after its 26th
// attempt. Once frog 0 shows 11 every problem clashes. Counted by hand, three draws a problem:
// frog 0's number comes at the first problem of attempt 1, frog 1 spends the rest of the deal's
// 2,000, and the other 25 attempts draw one a frog; then the scatter's two draws. Not the 1.3
// million problems the clashes alone would ask for.
TEST(LevelEquations, DealGivesUpAfterItsTwentySixthAttemptWithinItsProblemBudget) {
    constexpr std::uint32_t kSeed = 5;
    static_assert(CGameBoard::kMaxDealProblems == 2000, "counted for a budget of 2,000");
    constexpr long kDraws = 3 * (1 + 1999 + 25 * 2) + 2;
    GameGlobalsGuard globals(kSeed);
    CGameBoard board;
    globals.Seed(kSeed);
    CEqnGen& gen = board.m_EqnGen;
    gen.m_bUseSub = gen.m_bUseMul = gen.m_bUseDiv = 0;
    gen.m_nFirstMin = gen.m_nFirstMax = 10;
    gen.m_nAddMin = gen.m_nAddMax = 1;
    board.SetDiduCount(2);
    for (auto& frog : board.m_pFrogs) {
        frog->SetNumber(0);
    }
    board.m_nBugs = 2;
    board.MakeLevelEquations();

    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(BugAt(board, i).m_strLabel, "10 + 1") << i;
        EXPECT_EQ(FrogAt(board, i).m_nNumber, 11) << i;
    }
    CRandom replay;
    replay.m_nState = kSeed;
    for (long k = 0; k < kDraws; ++k) {
        replay.Next(0, 1);
    }
    EXPECT_EQ(g_random.m_nState, replay.m_nState);
}

// Stored settings with every operator switched off: no problem can be made, each one reads
// "Error!" with value 0, and every frog's number clashes. The deal still ends after few draws.
TEST(LevelEquations, SettingsWithoutOperatorsDealWithinTheProblemBudget) {
    constexpr std::uint32_t kSeed = 9;
    constexpr long kMostDraws = 3 * (CGameBoard::kMaxDealProblems + 26 * 10) + 2;
    GameGlobalsGuard globals(kSeed);
    CGameBoard board;
    globals.Seed(kSeed);
    CEqnGen& gen = board.m_EqnGen;
    gen.m_bUseAdd = gen.m_bUseSub = gen.m_bUseMul = gen.m_bUseDiv = 0;
    board.SetDiduCount(10);
    board.m_nBugs = 20;
    board.MakeLevelEquations();

    EXPECT_LE(DrawsSince(kSeed, kMostDraws), kMostDraws);
    EXPECT_EQ(BugAt(board, 0).m_strLabel, "Error!");
}

// Stored settings a fuzzer found (three terms, multiplication and division, ranges upside
// down and out to a billion): an equation for the frogs' numbers can seldom be made, and each
// failure spends thousands of draws. Without a budget of failures a deal's 26 attempts of 20
// bugs with 30 calls each took seconds; once it is spent, a bug copies its frog's first bug
// without trying.
TEST(LevelEquations, EquationsThatCannotBeMadeStopFailingAtTheDealsBudget) {
    constexpr std::uint32_t kSeed = 11;
    GameGlobalsGuard globals(kSeed);
    CGameBoard board;
    CEqnGen& gen = board.m_EqnGen;
    gen.m_bUseAdd = gen.m_bUseSub = 0;
    gen.m_bThreeTerm = gen.m_bPositiveOnly = 1;
    gen.m_nFirstMin = 660471696;
    gen.m_nFirstMax = -16187393;
    gen.m_nAddMin = -1970602240;
    gen.m_nAddMax = -1;
    board.SetDiduCount(10);
    const auto deal = [&](int nBugs, CGameBoard::DealBudget budget) {
        for (auto& frog : board.m_pFrogs) {
            frog->SetNumber(0);
        }
        board.m_nBugs = nBugs;
        globals.Seed(kSeed);
        board.DealBugEquations(budget);
        return std::pair(g_random.m_nState, budget.nFailedEquations);
    };

    EXPECT_EQ(deal(20, {CGameBoard::kMaxDealProblems, 5}).second, 0) << "failures are counted";
    const std::uint32_t nFrogsOnly = deal(10, {}).first;
    EXPECT_EQ(deal(20, {CGameBoard::kMaxDealProblems, 0}).first, nFrogsOnly);
    for (int i = 10; i < 20; ++i) {
        EXPECT_EQ(BugAt(board, i).m_strLabel, BugAt(board, i % 10).m_strLabel) << i;
    }
}

TEST(LevelEquations, SortDiduNumbersMovesNumbersNotFrogs) {
    CGameBoard board;
    board.SetDiduCount(4);
    board.PlaceFrogs();
    const int numbers[] = {5, -1, 5, 3};
    for (int i = 0; i < 4; ++i) {
        board.m_pFrogs[static_cast<std::size_t>(i)]->SetNumber(numbers[i]);
    }
    board.SortDiduNumbers();
    const int sorted[] = {-1, 3, 5, 5};
    const float lefts[] = {50, 210, 370, 530};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(FrogAt(board, i).m_nNumber, sorted[i]);
        EXPECT_EQ(FrogAt(board, i).m_fX, lefts[i]);
    }
}

using Labels = std::vector<std::pair<int, std::string>>;

// The first one-digit first term names the digit; only the first occurrence of that digit in
// a text is looked at, and only a digit standing alone becomes a. A text left without a is
// replaced by a copy of one that has it.
TEST(LevelEquations, VariableReplacesALoneFirstOccurrenceOfTheDigit) {
    const struct {
        const char* szWhat;
        Labels dealt;
        Labels expected;
    } cases[] = {
        {"both terms", {{6, "3 + 3"}, {12, "3 x 4"}}, {{6, "a + a"}, {12, "a x 4"}}},
        {"last term", {{7, "3 + 4"}, {18, "6 x 3"}}, {{7, "a + 4"}, {18, "6 x a"}}},
        {"digit of a number", {{7, "3 + 4"}, {16, "13 + 3"}}, {{7, "a + 4"}, {7, "a + 4"}}},
        {"next to a bar", {{7, "3 + 4"}, {2, "|3 - 5|"}}, {{7, "a + 4"}, {7, "a + 4"}}},
        {"next to a closing bar", {{7, "3 + 4"}, {2, "|5 - 3|"}}, {{7, "a + 4"}, {7, "a + 4"}}},
        {"after a minus sign", {{7, "3 + 4"}, {2, "-3 + 5"}}, {{7, "a + 4"}, {7, "a + 4"}}},
        {"end of a longer number", {{7, "3 + 4"}, {17, "4 + 13"}}, {{7, "a + 4"}, {7, "a + 4"}}},
        {"middle of three terms",
         {{7, "3 + 4"}, {3, "2 x 3 - 3"}},
         {{7, "a + 4"}, {3, "2 x a - 3"}}},
        {"the whole text", {{3, "3"}, {7, "3 + 4"}}, {{7, "a + 4"}, {7, "a + 4"}}},
        {"bare number", {{7, "3 + 4"}, {3, "3"}}, {{7, "a + 4"}, {7, "a + 4"}}},
        {"earlier bug", {{9, "12 - 3"}, {7, "3 + 4"}}, {{9, "12 - a"}, {7, "a + 4"}}},
        {"repaired first bug", {{17, "12 + 5"}, {7, "3 + 4"}}, {{7, "a + 4"}, {7, "a + 4"}}},
        {"no one-digit first term",
         {{15, "12 + 3"}, {3, "|4 - 1|"}},
         {{15, "12 + 3"}, {3, "|4 - 1|"}}},
    };
    CGameBoard board;
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < c.dealt.size(); ++i) {
            board.m_pBugs[i]->SetLabel(c.dealt[i].first, c.dealt[i].second);
        }
        board.IntroduceVariable(static_cast<int>(c.dealt.size()));
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(board.m_pBugs[i]->m_nValue, c.expected[i].first) << c.szWhat << " " << i;
            EXPECT_EQ(board.m_pBugs[i]->m_strLabel, c.expected[i].second) << c.szWhat << " " << i;
        }
    }
}

TEST(LevelEquations, NoVariableDrawsNoRandomNumber) {
    GameGlobalsGuard globals;
    CGameBoard board;
    board.m_pBugs[0]->SetLabel(15, "12 + 3");
    board.m_pBugs[1]->SetLabel(3, "|4 - 1|");
    globals.Seed(321);
    board.IntroduceVariable(2);
    EXPECT_EQ(g_random.m_nState, 321u);
}

// Per bug: the four term bounds, doubled for three terms, plus the base (80 when 0); times the
// bugs; rounded down to tens.
TEST(LevelEquations, TimeBonusComesFromTermBoundsBaseAndBugs) {
    const struct {
        int bThreeTerm;
        int nBase;
        int nBonus;
    } cases[] = {{0, 0, 1200}, {1, 17, 680}, {0, 80, 1200}};
    for (const auto& c : cases) {
        CGameBoard board;
        board.SetDiduCount(4);
        board.m_nBugs = 12;
        board.m_EqnGen.m_bThreeTerm = c.bThreeTerm;
        board.m_nBugBonusBase = c.nBase;
        board.m_bLastRight = 1;
        board.m_nStreak = 4;
        board.m_nAccuracyBonus = 300;
        board.m_nNetRight = -3;
        board.m_fMunchyTime = 55.0f;
        board.m_BonusSprite.SetPosition(570.0f, 300.0f, 70, 70);

        board.MakeLevelEquations();

        EXPECT_EQ(board.m_nBugsToEat, 12);
        EXPECT_EQ(board.m_nBonus, c.nBonus) << c.bThreeTerm << " " << c.nBase;
        EXPECT_EQ(board.m_bLastRight, 0);
        EXPECT_EQ(board.m_nStreak, 0);
        EXPECT_EQ(board.m_nAccuracyBonus, 0);
        EXPECT_EQ(board.m_nNetRight, 0);
        EXPECT_EQ(board.m_fMunchyTime, 0.0f);
        EXPECT_EQ(board.m_BonusSprite.m_rcSprite, CRect(570, 70, 640, 140));
    }
}

// Every one of the 142 possible random sequences, at every level of a game, normal and hard,
// with any number of frogs, deals a level the player can win. The level's set-up runs once per
// level and frog count for its bug count; each seed then deals from the state the bug
// placement's 75 draws leave behind, without loading the bug pictures again.
TEST(LevelEquations, EveryDealtLevelIsWinnable) {
    GameGlobalsGuard globals;
    constexpr int kPlacementDraws = 75;
    CGameBoard board;
    int nFailures = 0;
    for (int bPlayHard = 0; bPlayHard <= 1; ++bPlayHard) {
        for (int nLevel = 1; nLevel <= 21; ++nLevel) {
            for (int nFrogs = 2; nFrogs <= 10; ++nFrogs) {
                board.m_bPlayHard = bPlayHard;
                board.m_nLevel = nLevel;
                board.SetDiduCount(nFrogs);
                board.StartLevel();
                const int nWanted = board.m_nBugs;
                for (std::uint32_t nSeed = 0; nSeed <= 141 && nFailures < 5; ++nSeed) {
                    globals.Seed(nSeed);
                    for (int i = 0; i < kPlacementDraws; ++i) {
                        g_random.Next(0, 0);
                    }
                    board.m_nBugs = nWanted;
                    board.MakeLevelEquations();
                    const std::string why = WhyNotWinnable(board);
                    if (!why.empty() || board.m_nBugs != nWanted) {
                        ADD_FAILURE() << "seed " << nSeed << " hard " << bPlayHard << " level "
                                      << nLevel << " frogs " << nFrogs << ": " << why;
                        ++nFailures;
                    }
                }
            }
        }
    }
}

// Terms below zero can take the per-bug sum below zero: such a level offers no bonus rather
// than a negative one, which would show "+ -N!" all level.
TEST(LevelEquations, ATimeBonusBelowZeroIsDealtAsZero) {
    const struct {
        int nTerm;
        int nBonus;
    } cases[] = {{-20, 0}, {-999, 0}, {-19, 40}};
    GameGlobalsGuard globals(8);
    for (const auto& c : cases) {
        CGameBoard board;
        board.SetDiduCount(4);
        board.m_nBugs = 10;
        board.m_EqnGen.m_nFirstMin = board.m_EqnGen.m_nFirstMax = c.nTerm;
        board.m_EqnGen.m_nAddMin = board.m_EqnGen.m_nAddMax = c.nTerm;
        board.MakeLevelEquations();
        EXPECT_EQ(board.m_nBonus, c.nBonus) << c.nTerm;
    }
}

}  // namespace

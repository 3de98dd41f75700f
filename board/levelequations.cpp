// The deal of a level: a number for every frog, an equation of a frog's number for every bug
// in play, and one digit shared by the equations turned into the variable a.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "board/fairdeal.h"
#include "board/gameboard.h"
#include "board/globals.h"
#include "board/heldgame.h"
#include "board/variableterm.h"
#include "equations/random.h"
#include "platform/services/dialog.h"
#include "platform/translation/translation.h"

namespace {

constexpr int kMaxProblemCalls = 5000;
constexpr int kMaxEquationCalls = 30;
constexpr int kMaxPasses = 10;
constexpr int kMaxAttempts = 26;

CLabelSprite& Bug(CGameBoard& board, int i) {
    return *board.m_pBugs[static_cast<std::size_t>(i)];
}

CDiduSprite& Frog(const CGameBoard& board, int i) {
    return *board.m_pFrogs[static_cast<std::size_t>(i)];
}

// m_nFrogs is 2..10 by every rule of the game; the bound keeps a stray value from reaching
// past the frogs or dividing by zero.
int FrogsInPlay(const CGameBoard& board) {
    return std::clamp(board.m_nFrogs, 1, CGameBoard::kMaxFrogs);
}

bool HasVariable(const CLabelSprite& bug) {
    return bug.m_strLabel.find(kVariable) != std::string::npos;
}

void CopyLabel(CLabelSprite& to, const CLabelSprite& from) {
    to.SetLabel(from.m_nValue, from.m_strLabel);
}

// A frog's number is its first bug's problem, drawn until no frog shows it (old numbers
// included), or as the last problem drawn. Every frog draws at least once, even when the deal
// has spent its budget.
void DealDiduNumber(CGameBoard& board, int i, int& nBudget) {
    int nValue = 0;
    std::string strText;
    const int nMaxCalls = std::clamp(nBudget, 1, kMaxProblemCalls);
    for (int nCalls = 0; nCalls < nMaxCalls; ++nCalls) {
        nBudget = std::max(nBudget - 1, 0);
        board.m_EqnGen.MakeProblem(nValue, strText);
        if (!board.IsDiduNumber(nValue)) {
            break;
        }
    }
    Bug(board, i).SetLabel(nValue, strText);
    Frog(board, i).SetNumber(nValue);
}

// Frog i's first bug is bug i; returns the number of bugs dealt.
int DealDiduNumbers(CGameBoard& board, int nWanted, int& nBudget) {
    const int nFrogs = std::max(std::min(FrogsInPlay(board), nWanted), 0);
    for (int i = 0; i < nFrogs; ++i) {
        DealDiduNumber(board, i, nBudget);
    }
    return nFrogs;
}

// A frog whose equations keep failing, or whose deal has failed too often, gets another copy
// of its first bug.
void DealEquationFor(CGameBoard& board, int nFrog, int nBug, int& nFailuresLeft) {
    const int nNumber = Frog(board, nFrog).m_nNumber;
    std::string strText;
    for (int nCalls = 0; nCalls < kMaxEquationCalls && nFailuresLeft > 0; ++nCalls) {
        if (board.m_EqnGen.MakeEquation(nNumber, strText)) {
            Bug(board, nBug).SetLabel(nNumber, strText);
            return;
        }
        --nFailuresLeft;
    }
    CopyLabel(Bug(board, nBug), Bug(board, nFrog));
}

// One bug per visit of a frog, frog after frog, so every frog gets its share.
int DealFurtherBugs(CGameBoard& board, int nDealt, int nWanted, int& nFailuresLeft) {
    const int nFrogs = FrogsInPlay(board);
    for (int nPass = 0; nPass < kMaxPasses && nDealt < nWanted; ++nPass) {
        for (int j = 0; j < nFrogs && nDealt < nWanted; ++j) {
            DealEquationFor(board, j, nDealt, nFailuresLeft);
            ++nDealt;
        }
    }
    return nDealt;
}

void PutBugsInPlay(CGameBoard& board, int nDealt) {
    board.m_nBugsToEat = nDealt;
    for (int i = 0; i < nDealt; ++i) {
        Bug(board, i).m_bActive = 1;
    }
    board.m_nBugs = nDealt;
}

// The first bug whose equation begins with a one-digit term gives the digit; that term
// becomes the variable.
std::optional<char> ChooseVariable(CGameBoard& board, int nDealt) {
    for (int i = 0; i < nDealt; ++i) {
        std::string& strLabel = Bug(board, i).m_strLabel;
        if (const std::optional<char> cDigit = LeadingDigit(strLabel)) {
            strLabel[0] = kVariable;
            return cDigit;
        }
    }
    return std::nullopt;
}

void SubstituteVariable(CGameBoard& board, int nDealt, char cDigit) {
    for (int i = 0; i < nDealt; ++i) {
        PutVariable(Bug(board, i).m_strLabel, cDigit);
    }
}

// A few random picks first, so the copies spread over the level.
std::optional<int> PickBugWithVariable(CGameBoard& board, int nDealt) {
    for (int nPicks = 0; nPicks < nDealt + 1; ++nPicks) {
        const int k = g_random.Next(0, nDealt - 1);
        if (HasVariable(Bug(board, k))) {
            return k;
        }
    }
    return std::nullopt;
}

// Called only once a variable was chosen, so some bug among the dealt ones has it.
int FirstBugWithVariable(CGameBoard& board, int nDealt) {
    int k = 0;
    while (k < nDealt - 1 && !HasVariable(Bug(board, k))) {
        ++k;
    }
    return k;
}

// A bug without the variable becomes a copy, text and value, of one that has it.
void GiveEveryBugTheVariable(CGameBoard& board, int nDealt) {
    for (int i = 0; i < nDealt; ++i) {
        if (HasVariable(Bug(board, i))) {
            continue;
        }
        std::optional<int> k;
        if (i >= 1) {
            k = PickBugWithVariable(board, nDealt);
        }
        const int nSource = k ? *k : FirstBugWithVariable(board, nDealt);
        CopyLabel(Bug(board, i), Bug(board, nSource));
    }
}

// One attempt: numbers, equations, the variable. The frogs keep this attempt's numbers, so a
// repeated attempt avoids them too.
void DealAttempt(CGameBoard& board, CGameBoard::DealBudget& budget) {
    board.IntroduceVariable(board.DealBugEquations(budget));
}

int CountDistinctEquations(CGameBoard& board, int nDealt) {
    const std::string& strFirst = Bug(board, 0).m_strLabel;
    int nDistinct = 1;
    for (int i = 0; i < nDealt; ++i) {
        if (Bug(board, i).m_strLabel != strFirst) {
            ++nDistinct;
        }
    }
    return nDistinct;
}

// Per bug: the four term bounds (twice with three terms) plus the bug bonus base, 80 when
// unset; rounded down to tens. Wraps in 32 bits like the counters it is added to.
int LevelBonus(const CGameBoard& board) {
    const CEqnGen& gen = board.m_EqnGen;
    std::uint32_t nPerBug =
        static_cast<std::uint32_t>(gen.m_nFirstMin) + static_cast<std::uint32_t>(gen.m_nFirstMax) +
        static_cast<std::uint32_t>(gen.m_nAddMin) + static_cast<std::uint32_t>(gen.m_nAddMax);
    if (gen.m_bThreeTerm) {
        nPerBug *= 2;
    }
    nPerBug += static_cast<std::uint32_t>(board.m_nBugBonusBase != 0 ? board.m_nBugBonusBase : 80);
    const auto nBonus =
        static_cast<std::int32_t>(nPerBug * static_cast<std::uint32_t>(board.m_nBugsToEat));
    // Ranges below zero can take the sum below zero; no level offers a negative bonus.
    return std::max(nBonus - nBonus % 10, 0);
}

void ResetAnswerCounters(CGameBoard& board) {
    board.m_bLastRight = 0;
    board.m_nStreak = 0;
    board.m_nAccuracyBonus = 0;
    board.m_nNetRight = 0;
}

// Up to 26 attempts, until at least two different equations are in play.
void DealAsUsual(CGameBoard& board) {
    CGameBoard::DealBudget budget;
    for (int nAttempt = 1;; ++nAttempt) {
        DealAttempt(board, budget);
        if (CountDistinctEquations(board, board.m_nBugs) >= 2 || nAttempt >= kMaxAttempts) {
            break;
        }
    }
}

// Said once, until the player turns the fair deal on again or changes the ranges.
void WarnNoFairDeal(CGameBoard& board) {
    if (!board.m_bFairDealWarned) {
        board.m_bFairDealWarned = 1;
        board.m_bFairDealWarningDue = 1;
    }
}

}  // namespace

// With the fair deal on, a level it cannot deal is dealt as usual after all.
void CGameBoard::MakeLevelEquations() {
    if (!m_bFairDeal || !DealFairly(*this)) {
        if (m_bFairDeal) {
            WarnNoFairDeal(*this);
        }
        DealAsUsual(*this);
    }
    ResetAnswerCounters(*this);
    m_nBonus = LevelBonus(*this);
    m_BonusSprite.SetPosition(570.0f, 70.0f, 70, 70);
    PlaceFrogs();
    SortDiduNumbers();
    ScatterBugs();
}

void CGameBoard::ShowDueFairDealWarning() {
    if (!m_bFairDealWarningDue || !g_bGameActive) {
        return;
    }
    m_bFairDealWarningDue = 0;
    const CHeldGame held(*this);
    AfxMessageBox(MUNCHY_TR("Fair Deal",
                            "Fair Deal cannot deal fair levels from these equation ranges.\n"
                            "The bugs are dealt the usual way until the ranges allow it."));
}

// Without a one-digit first term anywhere no digit can become the variable: the equations
// then stay as dealt rather than borrow a label from outside the level.
void CGameBoard::IntroduceVariable(int nDealt) {
    nDealt = std::clamp(nDealt, 0, kBugSlots);
    const std::optional<char> cDigit = ChooseVariable(*this, nDealt);
    m_cVariable = cDigit.value_or('\0');
    if (!cDigit) {
        return;
    }
    SubstituteVariable(*this, nDealt, *cDigit);
    GiveEveryBugTheVariable(*this, nDealt);
}

int CGameBoard::DealBugEquations(DealBudget& budget) {
    m_fMunchyTime = 0.0f;
    m_nBugsToEat = 0;
    const int nWanted = std::min(m_nBugs, kBugSlots);
    int nDealt = DealDiduNumbers(*this, nWanted, budget.nProblems);
    nDealt = DealFurtherBugs(*this, nDealt, nWanted, budget.nFailedEquations);
    PutBugsInPlay(*this, nDealt);
    return nDealt;
}

int CGameBoard::IsDiduNumber(int nValue) const {
    const int nFrogs = FrogsInPlay(*this);
    for (int i = 0; i < nFrogs; ++i) {
        if (Frog(*this, i).m_nNumber == nValue) {
            return 1;
        }
    }
    return 0;
}

// Only the numbers move; the first of equal smallest numbers is taken.
void CGameBoard::SortDiduNumbers() {
    const int nFrogs = FrogsInPlay(*this);
    for (int i = 0; i < nFrogs; ++i) {
        int nSmallest = i;
        for (int k = i + 1; k < nFrogs; ++k) {
            if (Frog(*this, k).m_nNumber < Frog(*this, nSmallest).m_nNumber) {
                nSmallest = k;
            }
        }
        const int nNumber = Frog(*this, i).m_nNumber;
        Frog(*this, i).SetNumber(Frog(*this, nSmallest).m_nNumber);
        Frog(*this, nSmallest).SetNumber(nNumber);
    }
}

// Evenly along the frog row: frog i centred in slot i of 640 / frogs pixels.
void CGameBoard::PlaceFrogs() {
    const int nFrogs = FrogsInPlay(*this);
    const int nSlot = 640 / nFrogs;
    for (int i = 0; i < nFrogs; ++i) {
        const int nCentre = nSlot / 2 + i * nSlot;
        Frog(*this, i).SetPosition(static_cast<float>(nCentre - 30), 362.0f, 60, 60);
    }
}

// Columns s pixels apart and 40 pixels lower each; rows t pixels apart. A column too far right
// starts just off the left edge; no bug starts below the bug area.
void CGameBoard::ScatterBugs() {
    const std::int64_t s = std::int64_t{g_random.Next(0, m_nSpread)} * 40;
    const std::int64_t t = g_random.Next(0, 50);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            CLabelSprite& bug = Bug(*this, r + 5 * c);
            std::int64_t x = c * s;
            std::int64_t y = r * t + c * 40;
            if (static_cast<double>(x) > bug.m_rcBounds.right - 178.1) {
                x = std::int64_t{bug.m_rcBounds.left} - 137;
            }
            y = std::min(y, std::int64_t{bug.m_rcBounds.bottom} - m_nBugHeight);
            bug.MoveTo(static_cast<float>(x), static_cast<float>(y));
        }
    }
}

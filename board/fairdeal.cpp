#include "board/fairdeal.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

#include "board/gameboard.h"
#include "board/variableterm.h"

namespace {

constexpr int kMaxFairTries = 400;
constexpr int kEquationRedraws = 60;
constexpr int kWantedVariety = 6;

using Value = std::int64_t;

std::optional<Value> TermValue(const std::string& strTerm, int nDigit) {
    if (strTerm.size() == 1 && strTerm[0] == kVariable) {
        return nDigit;
    }
    std::size_t nUsed = 0;
    try {
        const long long nValue = std::stoll(strTerm, &nUsed);
        return nUsed == strTerm.size() ? std::optional<Value>(nValue) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Value> Apply(Value left, char cSign, Value right) {
    switch (cSign) {
        case '+':
            return left + right;
        case '-':
            return left - right;
        case 'x':
        case '*':
            return left * right;
        case '/':
        case '\xF7':
            if (right == 0 || left % right != 0) {
                return std::nullopt;
            }
            return left / right;
        default:
            return std::nullopt;
    }
}

// A term with its bars: an opening bar before it, a closing one after it.
struct Term {
    std::string strText;
    bool bCloses = false;
};

Term StripBars(std::string strToken) {
    if (!strToken.empty() && strToken.front() == '|') {
        strToken.erase(0, 1);
    }
    Term term;
    term.bCloses = !strToken.empty() && strToken.back() == '|';
    if (term.bCloses) {
        strToken.pop_back();
    }
    term.strText = strToken;
    return term;
}

// Bars only ever open at the start of a text, so a closing bar takes the absolute value of
// everything read so far.
std::optional<Value> ReadTerm(const std::string& strToken, int nDigit, std::optional<Value> left,
                              char cSign) {
    const Term term = StripBars(strToken);
    std::optional<Value> value = TermValue(term.strText, nDigit);
    if (value && left) {
        value = Apply(*left, cSign, *value);
    }
    if (value && term.bCloses) {
        value = *value < 0 ? -*value : *value;
    }
    return value;
}

std::vector<std::string> Tokens(const std::string& strText) {
    std::istringstream stream(strText);
    std::vector<std::string> tokens;
    for (std::string token; stream >> token;) {
        tokens.push_back(token);
    }
    return tokens;
}

const CLabelSprite& BugAt(const CGameBoard& board, int i) {
    return *board.m_pBugs[static_cast<std::size_t>(i)];
}

CLabelSprite& BugAt(CGameBoard& board, int i) {
    return *board.m_pBugs[static_cast<std::size_t>(i)];
}

int BugsInPlay(const CGameBoard& board) {
    return std::clamp(board.m_nBugs, 0, CGameBoard::kBugSlots);
}

std::set<Value> FrogNumbers(const CGameBoard& board) {
    std::set<Value> numbers;
    for (int i = 0; i < std::clamp(board.m_nFrogs, 0, CGameBoard::kMaxFrogs); ++i) {
        numbers.insert(board.m_pFrogs[static_cast<std::size_t>(i)]->m_nNumber);
    }
    return numbers;
}

bool EveryBugHasVariable(const CGameBoard& board) {
    for (int i = 0; i < BugsInPlay(board); ++i) {
        if (BugAt(board, i).m_strLabel.find(kVariable) == std::string::npos) {
            return false;
        }
    }
    return BugsInPlay(board) > 0;
}

// bOwnValue: every equation must come out at its own bug's value, not just some frog's.
bool DigitFits(const CGameBoard& board, const std::set<Value>& numbers, int nDigit,
               bool bOwnValue) {
    for (int i = 0; i < BugsInPlay(board); ++i) {
        const std::optional<Value> value = EquationValue(BugAt(board, i).m_strLabel, nDigit);
        if (!value || numbers.count(*value) == 0 ||
            (bOwnValue && *value != BugAt(board, i).m_nValue)) {
            return false;
        }
    }
    return true;
}

int DeterminedDigit(const CGameBoard& board) {
    if (!EveryBugHasVariable(board)) {
        return -1;
    }
    const std::set<Value> numbers = FrogNumbers(board);
    int nFound = -1;
    for (int nDigit = 0; nDigit <= 9; ++nDigit) {
        if (DigitFits(board, numbers, nDigit, false)) {
            if (nFound >= 0) {
                return -1;
            }
            nFound = nDigit;
        }
    }
    return nFound >= 0 && DigitFits(board, numbers, nFound, true) ? nFound : -1;
}

bool EveryFrogFed(const CGameBoard& board) {
    std::set<Value> eaten;
    for (int i = 0; i < BugsInPlay(board); ++i) {
        eaten.insert(BugAt(board, i).m_nValue);
    }
    const std::set<Value> numbers = FrogNumbers(board);
    return std::includes(eaten.begin(), eaten.end(), numbers.begin(), numbers.end());
}

bool EquationsVary(const CGameBoard& board) {
    std::set<std::string> texts;
    for (int i = 0; i < BugsInPlay(board); ++i) {
        texts.insert(BugAt(board, i).m_strLabel);
    }
    return static_cast<int>(texts.size()) >= std::min(BugsInPlay(board), kWantedVariety);
}

// An equation of the bug's own value with the digit standing alone, none of those to avoid,
// from a few draws.
bool RedrawWithVariable(CGameBoard& board, CLabelSprite& bug, char cDigit,
                        const std::set<std::string>& avoid) {
    std::string strText;
    for (int nDraws = 0; nDraws < kEquationRedraws; ++nDraws) {
        if (board.m_EqnGen.MakeEquation(bug.m_nValue, strText) && PutVariable(strText, cDigit) &&
            avoid.count(strText) == 0) {
            bug.SetLabel(bug.m_nValue, strText);
            return true;
        }
    }
    return false;
}

// While too few equations differ, a bug repeating an earlier one is drawn again, once.
void VaryEquations(CGameBoard& board, int nDealt, char cDigit) {
    std::set<std::string> seen;
    for (int i = 0; i < nDealt && !EquationsVary(board); ++i) {
        CLabelSprite& bug = BugAt(board, i);
        if (!seen.insert(bug.m_strLabel).second && RedrawWithVariable(board, bug, cDigit, seen)) {
            seen.insert(bug.m_strLabel);
        }
    }
}

int BugsTakingDigit(const CGameBoard& board, int nDealt, char cDigit) {
    int nTaking = 0;
    for (int i = 0; i < nDealt; ++i) {
        std::string strText = BugAt(board, i).m_strLabel;
        nTaking += PutVariable(strText, cDigit) ? 1 : 0;
    }
    return nTaking;
}

// Of the digits that begin an equation as a one-digit term, the one the most equations can
// take as they stand, so that the fewest need drawing again; the first such on a tie.
std::optional<char> ChooseFairDigit(const CGameBoard& board, int nDealt) {
    std::optional<char> cBest;
    int nBest = -1;
    for (int i = 0; i < nDealt; ++i) {
        const std::optional<char> cDigit = LeadingDigit(BugAt(board, i).m_strLabel);
        if (cDigit && cDigit != cBest) {
            const int nTaking = BugsTakingDigit(board, nDealt, *cDigit);
            if (nTaking > nBest) {
                cBest = cDigit;
                nBest = nTaking;
            }
        }
    }
    return cBest;
}

// The chosen digit becomes a in every bug that can take it; every other bug gets a fresh
// equation of its own value that can, and repeats make way for new equations. False when a
// bug cannot take a.
bool GiveFairVariable(CGameBoard& board, int nDealt) {
    const std::optional<char> cDigit = ChooseFairDigit(board, nDealt);
    if (!cDigit) {
        return false;
    }
    for (int i = 0; i < nDealt; ++i) {
        CLabelSprite& bug = BugAt(board, i);
        if (!PutVariable(bug.m_strLabel, *cDigit) && !RedrawWithVariable(board, bug, *cDigit, {})) {
            return false;
        }
    }
    VaryEquations(board, nDealt, *cDigit);
    board.m_cVariable = *cDigit;
    return true;
}

}  // namespace

std::optional<std::int64_t> EquationValue(const std::string& strText, int nDigit) {
    const std::vector<std::string> tokens = Tokens(strText);
    if (tokens.empty() || tokens.size() % 2 == 0) {
        return std::nullopt;
    }
    std::optional<Value> value = ReadTerm(tokens[0], nDigit, std::nullopt, ' ');
    for (std::size_t k = 1; value && k < tokens.size(); k += 2) {
        if (tokens[k].size() != 1) {
            return std::nullopt;
        }
        value = ReadTerm(tokens[k + 1], nDigit, value, tokens[k][0]);
    }
    return value;
}

FairDealCheck CheckFairDeal(const CGameBoard& board) {
    FairDealCheck check;
    check.nDigit = DeterminedDigit(board);
    check.bVariableDeterminable = check.nDigit >= 0;
    check.bEveryFrogFed = EveryFrogFed(board);
    check.bEquationsVary = EquationsVary(board);
    return check;
}

bool DealFairly(CGameBoard& board) {
    CGameBoard::DealBudget budget;
    for (board.m_nFairDealTries = 1; board.m_nFairDealTries <= kMaxFairTries;
         ++board.m_nFairDealTries) {
        const int nDealt = board.DealBugEquations(budget);
        if (GiveFairVariable(board, nDealt) && CheckFairDeal(board).Fair()) {
            return true;
        }
    }
    board.m_nFairDealTries = kMaxFairTries;
    board.m_cVariable = 0;
    return false;
}

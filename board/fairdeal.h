#pragma once

#include <cstdint>
#include <optional>
#include <string>

class CGameBoard;

// A fair deal: the player can work a out from the bugs on the pond, every frog has a bug to
// eat, and the equations vary.

// The value of an equation text read left to right, a standing for nDigit; none for a text
// that is not an equation, divides by zero or unevenly.
std::optional<std::int64_t> EquationValue(const std::string& strText, int nDigit);

// What a level's deal offers the player.
struct FairDealCheck {
    // Every bug carries a, and exactly one digit 0..9 gives every bug's equation a frog's
    // number: its own value.
    bool bVariableDeterminable = false;
    bool bEveryFrogFed = false;   // every frog in play has a bug of its number
    bool bEquationsVary = false;  // at least min(bugs, 6) different equations
    int nDigit = -1;              // the one digit, when determinable

    bool Fair() const { return bVariableDeterminable && bEveryFrogFed && bEquationsVary; }
};

FairDealCheck CheckFairDeal(const CGameBoard& board);

// Deals the level's bugs fairly from the game's random source: the attempts of the usual deal,
// each bug given a from an equation of its own value, until the deal is fair. False, with the
// bugs of the last attempt in place, when no attempt was; board.m_nFairDealTries counts them.
bool DealFairly(CGameBoard& board);

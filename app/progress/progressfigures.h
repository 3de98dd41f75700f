#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/progress/equationkind.h"
#include "app/progress/levelrow.h"

// Bugs eaten and wrong clicks. A bug is eaten once, so the share of right clicks is
// nRight / (nRight + nWrong); none at all has no share.
struct Tally {
    int nRight = 0;
    int nWrong = 0;

    bool IsEmpty() const { return nRight + nWrong == 0; }
    // Whole percent, rounded; 0 for an empty tally.
    int Percent() const;
};

struct GameTally {
    std::string strStarted;
    Tally tally;
};

// A label missed, with the digit a stood for ('\0': none), and how often.
struct MissedEquation {
    std::string strEquation;
    char cVariable = '\0';
    int nTimes = 0;
};

// What the progress report says of a player's levels.
struct ProgressFigures {
    static constexpr std::size_t kChartedGames = 10;
    static constexpr std::size_t kMostMissed = 5;

    int nGames = 0;
    int nLevels = 0;
    int nHighestLevel = 0;  // the highest level finished; 0 before any
    std::array<Tally, kEquationKinds> byKind{};
    std::vector<GameTally> lastGames;        // at most kChartedGames, oldest first
    std::vector<MissedEquation> mostMissed;  // at most kMostMissed, most often first
};

// The figures of rows in the order they were played. A wrong click with no frog selected
// counts in its game's tally but in no kind; a kind counts the labels the bugs carried.
ProgressFigures FiguresOf(const LevelRows& rows);

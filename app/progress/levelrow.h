#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/levelrecord.h"

// A finished level as the progress database keeps it, with the game it belongs to. Times are
// local, "yyyy-MM-dd hh:mm:ss".
struct LevelRow {
    std::int64_t nGame = 0;  // the game's key, the same for every level of one game
    std::string strGameStarted;
    std::string strFinishedAt;
    LevelRecord level;  // texts in the game's own encoding (Windows-1252)
};

using LevelRows = std::vector<LevelRow>;

// The outcome as the database and the CSV spell it: "up", "same", "down" or "game over".
inline const char* OutcomeName(LevelOutcome outcome) {
    switch (outcome) {
        case LevelOutcome::kPromoted:
            return "up";
        case LevelOutcome::kStayed:
            return "same";
        case LevelOutcome::kDemoted:
            return "down";
        default:
            return "game over";
    }
}

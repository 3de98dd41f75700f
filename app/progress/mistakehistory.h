#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/document/mistakesdlg.h"
#include "app/progress/levelrow.h"

// The game in play: its key (0 before a level of it was kept), when it began, and the wrong
// bugs of its level in play, which no record holds yet, in the order made.
struct GameInPlay {
    std::int64_t nGame = 0;
    std::string strStarted;
    std::vector<Mistake> inPlay;
};

// Every game's wrong bugs, newest game first and each game's newest first; games without one
// are left out.
std::vector<GameMistakes> MistakesByGame(const LevelRows& rows, const GameInPlay& game);

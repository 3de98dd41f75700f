#pragma once

#include <string>

#include "app/progress/levelrow.h"

// The levels as comma-separated values in UTF-8, a header line and then one line a level in
// the order given, each line ended by CR LF: game (1 for the first game of the rows, then
// counting up), game started, level finished, level, frogs, bugs, wrong clicks, seconds played
// (one decimal), points, time bonus, accuracy bonus, score, outcome ("up", "same", "down",
// "game over"), wrong bugs (their labels, "; " between them). Fields holding a comma, quote or
// line break are quoted.
std::string ProgressCsv(const LevelRows& rows);

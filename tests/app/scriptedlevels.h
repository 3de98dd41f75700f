#pragma once

#include <vector>

#include "board/levelrecord.h"

// A scripted game of three levels, then a second game of one, in the order played.
std::vector<LevelRecord> ScriptedLevels();
constexpr std::size_t kScriptedFirstGameLevels = 3;

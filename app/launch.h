#pragma once

#include <cstdint>
#include <string>

#include "app/shell/extrasettings.h"

// Both need a running QApplication and return the program's exit status.

// The game in its main window until the window closes; `file`, when not empty, is opened once
// the game has started, as Open does. With `bDataFolder`, no player's files lie in the game's
// data folder rather than the current directory.
int RunGame(const std::string& file, bool bDataFolder);
// One whole game played by the demo player with its level screens four times as fast, its
// screenshots and data files kept in `dir` (created when missing); 0 when the game was played.
// The demo plays with Extras of its own, all off unless given: the player's remembered
// switches neither change the demo nor are changed by it.
int RunDemo(const std::string& dir, std::uint32_t seed, const ExtraSwitches& extras = {});

#pragma once

#include <cstdint>
#include <string>

// Both need a running QApplication and return the program's exit status.

// The game in its main window until the window closes; `file`, when not empty, is opened once
// the game has started, as Open does.
int RunGame(const std::string& file);
// One whole game played by the demo player with its level screens four times as fast, its
// screenshots and data files kept in `dir` (created when missing); 0 when the game was played.
int RunDemo(const std::string& dir, std::uint32_t seed);

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the command line asks for. Options: --help (-h), --version, --seed N (N from 0 to
// 4294967295: the random source starts there instead of at the time of day, so a game
// replays exactly), --demo DIR (the game plays itself once and saves screenshots in DIR),
// --data-folder (with no player chosen, the data files and Extras switches lie in the game's
// data folder instead of the current directory). "--seed=N" and "--demo=DIR" are accepted too. One
// argument that is not an option names a file to open once the game has started, as Open does;
// after "--" every argument is a file.
struct CommandLine {
    enum class Action { Play, Help, Version, Demo, Error };

    Action action = Action::Play;
    std::optional<std::uint32_t> seed;
    std::string demoDir;
    bool bDataFolder = false;
    std::string file;   // empty: none
    std::string error;  // what was wrong, for Action::Error
};

// args are the arguments after the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
// The help text in the loaded translation, encoded for the terminal.
std::string UsageText(const std::string& program);
std::string VersionText();

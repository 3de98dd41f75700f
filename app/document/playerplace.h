#pragma once

#include <filesystem>
#include <string>

// Where the things of the one who plays now live: the two data files, the Extras switches and,
// where kept, the progress. An empty folder is the current directory, as the game always had it.
struct PlayerPlace {
    std::filesystem::path folder;
    bool bKeepsProgress = false;  // false only for no player without a data folder
    std::string name;             // UTF-8; empty for no player
};

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One player: the name shown (UTF-8) and the folder of their things, inside the players folder.
struct Player {
    std::string name;
    std::string folderName;
};

// The players under the game's data folder, each in `<data folder>/players/<folder name>`
// with their name in player.ini (key Name) beside their data files and Extras switches. A
// folder name comes from the player's name made safe (no '/' or '\', no control characters
// or characters other file systems refuse, no leading dot, at most kMaxName characters) and
// unique; a rename keeps the folder, so the files stay with the player. A name is trimmed and
// its runs of white space made one space. Each change returns an empty string when done, else
// one sentence for the player saying why not, and never touches another player's folder.
class CPlayerRoster {
public:
    static constexpr std::size_t kMaxName = 40;

    explicit CPlayerRoster(std::filesystem::path dataFolder);

    // By name, ignoring case. A folder whose name cannot be read shows its folder name.
    std::vector<Player> Players() const;
    // None for a folder name that is not a player's folder (or not a plain folder name).
    std::optional<Player> Find(const std::string& folderName) const;
    std::filesystem::path FolderOf(const Player& player) const;
    // Where the things of no player go when the game keeps them in its data folder.
    std::filesystem::path DefaultFolder() const;

    // The new player, when made, in `pAdded`.
    std::string Add(const std::string& name, Player* pAdded = nullptr);
    std::string Rename(const Player& player, const std::string& name);
    // The player's folder with everything in it.
    std::string Remove(const Player& player);

private:
    std::filesystem::path PlayersFolder() const;
    // Why the name cannot be given to a player other than `self`; empty when it can.
    std::string NameProblem(const std::string& name, const std::string& self) const;
    std::string NewFolderName(const std::string& name) const;

    std::filesystem::path m_dataFolder;
};

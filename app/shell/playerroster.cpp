/*
 * Keeps the players as folders under the data folder's players folder, each with its name in an
 * INI file inside. Players lists the folders through Find, which checks the folder name and falls
 * back to it when no name can be read; NameProblem checks a name against every listed player
 * before Add or Rename writes it. Add makes a folder named after the tidied name, made safe and
 * unique, then writes the name, removing the folder again when that fails. Rename writes only the
 * name, so the folder stays; Remove deletes the whole folder.
 */
#include "app/shell/playerroster.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QString>
#include <algorithm>
#include <cstring>
#include <set>
#include <system_error>
#include <utility>

namespace {

constexpr const char* kPlayersFolder = "players";
constexpr const char* kDefaultFolder = "default";
constexpr const char* kPlayerFile = "player.ini";
constexpr const char* kNameKey = "Name";
constexpr const char* kFallbackFolder = "player";
// Characters some file system refuses in a name; each becomes '_'.
constexpr const char* kRefused = "/\\:*?\"<>|";

// simplified() trims both ends and turns each inner run of white space into one space, so "  Ann
// Lee " becomes "Ann Lee"; every stored and compared name passes through it.
QString Tidy(const std::string& name) {
    return QString::fromStdString(name).simplified();
}

QString PathText(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

// Case folding makes comparisons of names and folder names ignore case.
QString Folded(const QString& text) {
    return text.toCaseFolded();
}

// A folder name from outside must be a single path component and not start with '.', which also
// rules out "." and "..".
bool IsPlainFolderName(const std::string& folderName) {
    return !folderName.empty() && folderName[0] != '.' &&
           folderName.find_first_of("/\\") == std::string::npos;
}

// Zero is caught by the first test, so strchr never matches the string's terminator; characters at
// or above 0x80 always pass.
bool IsRefused(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x20 || u == 0x7F ||
           (u < 0x80 && std::strchr(kRefused, static_cast<char>(u)) != nullptr);
}

// Examples: "a:b" becomes "a_b", "..Ann" loses its leading dots, and a name of only dots becomes
// "player". Truncation happens after the dots and spaces are stripped.
QString SafeFolderName(const QString& name) {
    QString safe;
    for (const QChar c : name) {
        safe += IsRefused(c) ? QChar('_') : c;
    }
    while (safe.startsWith('.') || safe.startsWith(' ')) {
        safe.remove(0, 1);
    }
    safe.truncate(static_cast<int>(CPlayerRoster::kMaxName));
    return safe.isEmpty() ? QString(kFallbackFolder) : safe;
}

// A missing file or key reads as an empty string, which Find replaces with the folder name.
std::string ReadName(const std::filesystem::path& folder) {
    const QSettings store(PathText(folder / kPlayerFile), QSettings::IniFormat);
    return store.value(kNameKey).toString().simplified().toStdString();
}

// Empty when the name reached the disk.
std::string WriteName(const std::filesystem::path& folder, const QString& name) {
    // sync() forces the write, so status() tells whether it reached the disk.
    QSettings store(PathText(folder / kPlayerFile), QSettings::IniFormat);
    store.setValue(kNameKey, name);
    store.sync();
    if (store.status() == QSettings::NoError) {
        return {};
    }
    return QCoreApplication::translate("CPlayerRoster", "The player's name cannot be saved in %1.")
        .arg(PathText(folder))
        .toStdString();
}

}  // namespace

CPlayerRoster::CPlayerRoster(std::filesystem::path dataFolder)
    : m_dataFolder(std::move(dataFolder)) {}

std::filesystem::path CPlayerRoster::PlayersFolder() const {
    return m_dataFolder / kPlayersFolder;
}

std::filesystem::path CPlayerRoster::DefaultFolder() const {
    return m_dataFolder / kDefaultFolder;
}

std::filesystem::path CPlayerRoster::FolderOf(const Player& player) const {
    return PlayersFolder() / player.folderName;
}

// A missing or unreadable players folder sets `error` and yields no entries, so the list is empty
// instead of an exception. Plain files and names Find rejects are skipped.
std::vector<Player> CPlayerRoster::Players() const {
    std::vector<Player> players;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(PlayersFolder(), error)) {
        if (const auto player = Find(entry.path().filename().string())) {
            players.push_back(*player);
        }
    }
    std::sort(players.begin(), players.end(), [](const Player& a, const Player& b) {
        return QString::fromStdString(a.name).compare(QString::fromStdString(b.name),
                                                      Qt::CaseInsensitive) < 0;
    });
    return players;
}

std::optional<Player> CPlayerRoster::Find(const std::string& folderName) const {
    std::error_code error;
    if (!IsPlainFolderName(folderName) ||
        !std::filesystem::is_directory(PlayersFolder() / folderName, error)) {
        return std::nullopt;
    }
    const std::string name = ReadName(PlayersFolder() / folderName);
    return Player{name.empty() ? folderName : name, folderName};
}

// `self` skips the player's own folder, so a rename that only changes case, such as "ann" to
// "Ann", passes.
std::string CPlayerRoster::NameProblem(const std::string& name, const std::string& self) const {
    const QString tidy = Tidy(name);
    if (tidy.isEmpty()) {
        return QCoreApplication::translate("CPlayerRoster", "Please type a name for the player.")
            .toStdString();
    }
    // The length is counted in code points through toUcs4, so a character outside the BMP counts
    // once here.
    if (static_cast<std::size_t>(tidy.toUcs4().size()) > kMaxName) {
        return QCoreApplication::translate("CPlayerRoster",
                                           "A player's name can have at most %1 characters.")
            .arg(kMaxName)
            .toStdString();
    }
    for (const Player& other : Players()) {
        if (other.folderName != self &&
            Folded(QString::fromStdString(other.name)) == Folded(tidy)) {
            return QCoreApplication::translate(
                       "CPlayerRoster",
                       "There is already a player called %1. Please choose another name.")
                .arg(QString::fromStdString(other.name))
                .toStdString();
        }
    }
    return {};
}

// Folder names differing only in case are avoided too, for file systems that ignore case.
std::string CPlayerRoster::NewFolderName(const std::string& name) const {
    // Every entry counts as taken, files included. Example: with "Ann" and "ann 2" taken, the name
    // "ANN" tries "ANN", then "ANN 2", and gets "ANN 3".
    std::set<QString> taken;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(PlayersFolder(), error)) {
        taken.insert(Folded(QFile::decodeName(entry.path().filename().c_str())));
    }
    const QString base = SafeFolderName(Tidy(name));
    QString candidate = base;
    for (int n = 2; taken.count(Folded(candidate)) != 0; ++n) {
        candidate = base + ' ' + QString::number(n);
    }
    return QFile::encodeName(candidate).toStdString();
}

std::string CPlayerRoster::Add(const std::string& name, Player* pAdded) {
    if (std::string problem = NameProblem(name, {}); !problem.empty()) {
        return problem;
    }
    const Player player{Tidy(name).toStdString(), NewFolderName(name)};
    const std::filesystem::path folder = FolderOf(player);
    std::error_code error;
    // The players folder may not exist before the first player. create_directory (not
    // create_directories) reports a folder that already exists, so no two players share one.
    std::filesystem::create_directories(PlayersFolder(), error);
    if (error || !std::filesystem::create_directory(folder, error)) {
        return QCoreApplication::translate(
                   "CPlayerRoster",
                   "A folder for this player cannot be made: the system reports \"%1\" for %2.")
            .arg(QString::fromStdString(error.message()), PathText(folder))
            .toStdString();
    }
    // Removing the folder keeps a nameless folder from appearing under its folder name.
    if (std::string problem = WriteName(folder, Tidy(name)); !problem.empty()) {
        std::filesystem::remove_all(folder, error);
        return problem;
    }
    if (pAdded != nullptr) {
        *pAdded = player;
    }
    return {};
}

std::string CPlayerRoster::Rename(const Player& player, const std::string& name) {
    if (std::string problem = NameProblem(name, player.folderName); !problem.empty()) {
        return problem;
    }
    // Checked after the name, so a folder removed in the meantime is reported instead of written
    // to.
    if (!Find(player.folderName)) {
        return QCoreApplication::translate("CPlayerRoster", "The player %1 is no longer there.")
            .arg(QString::fromStdString(player.name))
            .toStdString();
    }
    return WriteName(FolderOf(player), Tidy(name));
}

std::string CPlayerRoster::Remove(const Player& player) {
    // An empty folder name would stand for every player's folder at once.
    std::error_code error = std::make_error_code(std::errc::invalid_argument);
    if (IsPlainFolderName(player.folderName)) {
        error.clear();
        std::filesystem::remove_all(FolderOf(player), error);
    }
    if (error) {
        return QCoreApplication::translate(
                   "CPlayerRoster",
                   "The player %1 cannot be removed: the system reports \"%2\" for %3.")
            .arg(QString::fromStdString(player.name), QString::fromStdString(error.message()),
                 PathText(FolderOf(player)))
            .toStdString();
    }
    return {};
}

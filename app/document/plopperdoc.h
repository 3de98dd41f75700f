#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "board/gameboard.h"

class CArchive;

// The one document of the program: the board with everything that belongs to a game, the state
// file, new games and the commands of the Options menu. Plain C++: the dialogs run through the
// installed dialog host. Every command clears g_bGameActive while its dialog is open.
class CPlopperDoc {
public:
    static constexpr const char* kStateFile = "MFALGI.plp";

    // The board with its defaults, then the state file of `folder` over them. The two data
    // files lie in `folder`; empty is the current directory.
    explicit CPlopperDoc(std::filesystem::path folder = {});
    virtual ~CPlopperDoc() = default;
    CPlopperDoc(const CPlopperDoc&) = delete;
    CPlopperDoc& operator=(const CPlopperDoc&) = delete;

    // Sets the title, offers the game to the high score table (showing the table when it
    // entered), reads the settings file, starts a new game whose first level is laid out with
    // spread 2 and tells the views. Always true.
    bool OnNewDocument();
    // Offers the board's game, finished or abandoned, to the high score table, showing the
    // table (and writing the state file) when it entered.
    void RecordGame();
    // Plays from the two data files in `folder` (empty: the current directory) from now on:
    // the high score table, Play Hard and the equation settings start from their defaults and
    // are read from there, so nothing of the files used before carries over, and a new game
    // starts. The game on the board is not offered to any table; RecordGame first for that.
    void UseDataFolder(const std::filesystem::path& folder);
    const std::filesystem::path& DataFolder() const { return m_folder; }

    void OnOptionsEquations();
    void OnOptionsHighScores();
    void OnOptionsDifficulty();
    void OnOptionsSounds();
    // The Extras menu's dialogs (extracommands.cpp).
    void OnExtrasEquationRanges();
    void OnExtrasMistakes();

    // The document's own record: the leading and the trailing marker texts. An archive error
    // ends it silently; texts read before it keep their new values.
    virtual void Serialize(CArchive& ar);
    // bSave 1 writes the state file in the data folder (markers, high score table, Play Hard), 0
    // reads it; an empty file is written at once. A file that cannot be used is given up (and told
    // to the data files' problem handler); a write never damages the old file. A file whose loading
    // stopped at an archive error is copied to MFALGI.plp.damaged (.1, .2, ... when taken) before
    // the first write over it, and the player is told where. The file is left read-only.
    void UpdateStateFile(int bSave);

    // UTF-8: a saved document takes its file's name as its title.
    const std::string& GetTitle() const { return m_strTitle; }
    // Sets the title and tells the observer, when there is one.
    void SetTitle(const std::string& strTitle);
    // Called with the new title whenever it changes; the frame shows it in its caption.
    std::function<void(const std::string&)> m_onTitleChanged;
    // Called when a new game has been laid out; the view repaints.
    std::function<void()> m_onUpdateAllViews;

    CGameBoard m_board;
    std::string m_strHeader;
    std::string m_strTrailer;

private:
    // Sets the title, reads the settings file and lays out the first level of a new game.
    void StartNewGame();

    std::filesystem::path m_folder;
    std::string m_strTitle;
    bool m_bStateFileDamaged = false;  // the last load stopped at an archive error
};

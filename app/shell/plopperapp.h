#pragma once

#include <QSettings>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/document/datafilenotice.h"
#include "app/document/playerplace.h"
#include "app/progress/progressrecorder.h"
#include "app/shell/extrasettings.h"
#include "app/shell/language.h"
#include "app/shell/playerroster.h"
#include "app/shell/recentfilelist.h"
#include "app/shell/windowsystempump.h"

class CMainFrame;
class CPlopperDoc;
class CPlopperView;

// The application: the one document, the main frame with its view, the settings store with
// the recent-file list, the window-system pump of the level screens, and the commands of the
// application. A dialog host must be installed before InitInstance.
class CPlopperApp {
public:
    // Asks the player for a file name to open (bSave false) or to save to; empty for none.
    using FileNamePrompt = std::function<QString(bool bSave)>;

    // The document reads the state file of the player's place here. Without `own`, the game
    // plays as the player the settings store remembers (none when that player's folder is
    // gone, which InitInstance tells), and the Extras switches are those remembered for that
    // player, every flip being remembered there too. With no player, the two data files lie in
    // the current directory and the switches in the settings store; with `bDataFolder`, both
    // lie in the data folder's "default" folder instead. A run given switches of its own (the
    // demo) plays as no player in the current directory and neither reads nor changes any
    // remembered choice.
    explicit CPlopperApp(std::optional<ExtraSwitches> own = std::nullopt, bool bDataFolder = false);
    ~CPlopperApp();
    CPlopperApp(const CPlopperApp&) = delete;
    CPlopperApp& operator=(const CPlopperApp&) = delete;

    // Starts the first game and shows the main window maximised, then says if a data file
    // cannot be saved; false when it cannot start.
    bool InitInstance();
    // Runs a command of the menu or the accelerators by id.
    void OnCommand(int nId);

    void OnAppAbout();
    // The framework's New: a new game on the same document, the view initialised again.
    void OnFileNew();
    void OnFileOpen();
    // Opens the file as Open does once its name is known; says so when it cannot be read.
    void OpenDocumentFile(const QString& path);
    void OnFileSave();
    // Pauses or resumes the game; not while a level screen holds it.
    void OnFilePause();
    // The Sounds box; its choice is remembered in the settings store.
    void OnOptionsSounds();
    // The Extras menu's switches: each flips, shows its tick and is remembered.
    void OnExtrasBigPond();
    void OnExtrasFairDeal();
    void OnExtrasLearningHelp();
    void OnExtrasCalmPond();
    // The Players dialog; playing as another player (or as none) switches the data files, the
    // Extras switches and the high score table to theirs, after offering the game to the old
    // table (unless its player was removed), and starts a new game. The choice is remembered.
    void OnExtrasPlayer();
    // My Mistakes: with progress kept, every game's wrong bugs, newest first.
    void OnExtrasMistakes();
    // The current player's progress report.
    void OnExtrasProgress();
    // Extras > Language: the language is put in use and remembered; the menus and the dialogs
    // speak it at once, the pond from its next drawing.
    void OnExtrasLanguage(const QString& code);

    CPlopperDoc& Document() { return *m_pDoc; }
    CMainFrame& MainFrame() { return *m_pFrame; }
    CPlopperView& View();
    CWindowSystemPump& Pump() { return m_pump; }
    const CRecentFileList& RecentFiles() const { return m_recentFiles; }
    const PlayerPlace& Place() const { return m_place; }
    CPlayerRoster& Roster() { return m_roster; }
    void SetFileNamePrompt(FileNamePrompt prompt) { m_askFileName = std::move(prompt); }

private:
    // The place of the player the settings store remembers; a gone one is forgotten and noted.
    PlayerPlace StartPlace();
    PlayerPlace PlaceOf(const std::optional<Player>& player) const;
    // The remembered player, when there is one and their folder is still there.
    std::optional<Player> CurrentPlayer() const;
    void PlayAs(const std::optional<Player>& player);
    // The store of the place's Extras switches; null for the settings store itself.
    static std::unique_ptr<QSettings> StoreOf(const PlayerPlace& place);
    CExtraSettings Extras() { return CExtraSettings(m_pPlaceStore ? *m_pPlaceStore : m_settings); }
    void ShowMaximized();
    // The document now belongs to the file: its name becomes the title and a recent file.
    void SetPathName(const QString& path);
    // The switches the game runs with now.
    ExtraSwitches CurrentExtras();
    void ApplyExtras(const ExtraSwitches& switches);
    // Flips one switch, remembering the new value with `remember` unless the run has its own.
    void FlipExtra(bool ExtraSwitches::*pSwitch, void (CExtraSettings::*remember)(bool));
    // The Pause tick follows the board, which a click or a new game also resumes.
    void SyncPauseTick();
    // A message of the progress database, once the game can show it.
    void TellProgressMessage();

    QSettings m_settings;
    CRecentFileList m_recentFiles{m_settings};
    // Put in use before the document and the frame speak.
    QString m_strLanguage = UseChosenLanguage(m_settings);
    bool m_bRememberExtras = true;  // also the Sounds choice and the player
    bool m_bDataFolder = false;
    CPlayerRoster m_roster;
    std::string m_strPlayerGone;  // told once the window is up
    std::string m_strPlayer;      // the folder name of the one who plays; empty: none
    PlayerPlace m_place;          // after the two above, which StartPlace sets
    std::unique_ptr<QSettings> m_pPlaceStore;
    CWindowSystemPump m_pump;
    CDataFileNotice m_fileNotice;  // before the document, which reads the state file at once
    std::unique_ptr<CPlopperDoc> m_pDoc;
    CProgressRecorder m_progress;
    std::unique_ptr<CMainFrame> m_pFrame;
    FileNamePrompt m_askFileName;
    QString m_strPathName;
};

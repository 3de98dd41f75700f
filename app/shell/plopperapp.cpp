/*
 * Builds and wires the application. The constructor finds the place of the remembered player,
 * creates the document, progress recorder and frame, and connects the document's callbacks, the
 * frame's commands and the view's idle work; the destructor disconnects them. OnCommand sends each
 * menu id to its handler. Open and Save use a replaceable file-name prompt. The Extras switches
 * are applied to the view, the board and the menu ticks together, and are stored in the place's
 * own INI file or in the settings store. PlayAs moves the settings, data folder and progress to
 * another player and starts over.
 */
#include "app/shell/plopperapp.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <utility>

#include "app/document/aboutdlg.h"
#include "app/document/documentfile.h"
#include "app/document/gamepause.h"
#include "app/document/mistakesdlg.h"
#include "app/document/plopperdoc.h"
#include "app/progress/mistakehistory.h"
#include "app/progress/progressdlg.h"
#include "app/progress/progressfolder.h"
#include "app/shell/commandids.h"
#include "app/shell/mainframe.h"
#include "app/shell/playerdlg.h"
#include "app/view/plopperview.h"
#include "platform/drawing/qtbridge.h"
#include "platform/services/dialog.h"
#include "sound/soundplayer.h"

namespace {

// The name is kept beside the folder name so a gone player can still be named in the message.
constexpr const char* kPlayerKey = "Players/Current";
constexpr const char* kPlayerNameKey = "Players/CurrentName";
// The same file the roster keeps the player's Name in, so a player's Extras switches lie beside
// their name.
constexpr const char* kPlaceStoreFile = "player.ini";

std::filesystem::path DataFolder() {
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .toStdString();
}

// The document names no filter, so every file is offered.
QString AskWithFileDialog(QWidget* parent, bool bSave) {
    return bSave ? QFileDialog::getSaveFileName(parent,
                                                QCoreApplication::translate("Dialogs", "Save As"))
                 : QFileDialog::getOpenFileName(parent,
                                                QCoreApplication::translate("Dialogs", "Open"));
}

}  // namespace

// The initializers run in declaration order: m_settings, m_roster and m_bDataFolder exist before
// StartPlace runs, and m_place exists before StoreOf, the document and the recorder read it. Given
// `own`, nothing remembered is read and the data-folder choice is dropped.
CPlopperApp::CPlopperApp(std::optional<ExtraSwitches> own, bool bDataFolder)
    : m_bRememberExtras(!own),
      m_bDataFolder(bDataFolder && !own),
      m_roster(DataFolder()),
      m_place(own ? PlayerPlace{} : StartPlace()),
      m_pPlaceStore(StoreOf(m_place)),
      m_pDoc(std::make_unique<CPlopperDoc>(m_place.folder)),
      m_progress(ProgressFolderOf(m_place)),
      m_pFrame(std::make_unique<CMainFrame>(*m_pDoc)) {
    // Each callback captures `this` and reaches the frame or the view; the destructor clears the
    // document's callbacks, because the frame is destroyed before the document.
    m_pDoc->m_board.m_pLevelListener = &m_progress;
    m_pDoc->m_onTitleChanged = [this](const std::string& title) {
        m_pFrame->OnTitleChanged(title);
    };
    m_pDoc->m_onUpdateAllViews = [this] { View().update(); };
    m_pFrame->SetCommandHandler([this](int nId) { OnCommand(nId); });
    m_pFrame->SetBusyCloseHandler([this] { m_pump.RequestClose(); });
    m_pFrame->SetLanguageHandler([this](const QString& code) { OnExtrasLanguage(code); });
    m_pFrame->ShowLanguage(m_strLanguage);
    // Runs at each idle, so the Pause tick, held input and progress messages catch up after
    // whatever changed them.
    View().SetIdleHandler([this] {
        m_pFrame->OnViewIdle();
        SyncPauseTick();
        m_pump.DeliverKeptInput();
        TellProgressMessage();
    });
    m_pump.Hold(&View());
    // A pause pressed during a level screen would land on the next level unasked.
    m_pump.Drop(m_pFrame->Action(ID_FILE_PAUSE));
    m_askFileName = [this](bool bSave) { return AskWithFileDialog(m_pFrame.get(), bSave); };
    // A run with its own switches leaves g_bSoundOn as it was.
    ApplyExtras(own ? *own : Extras().Switches());
    if (m_bRememberExtras) {
        g_bSoundOn = Extras().SoundsOn() ? 1 : 0;
    }
    m_pFrame->SetPlayerName(m_place.name);
}

CPlopperApp::~CPlopperApp() {
    // Released while the frame, and so the view, still exists.
    m_pump.Release(&View());
    m_pDoc->m_onTitleChanged = {};
    m_pDoc->m_onUpdateAllViews = {};
    // m_progress is destroyed before the document, so the board must not keep pointing at it.
    m_pDoc->m_board.m_pLevelListener = nullptr;
}

CPlopperView& CPlopperApp::View() {
    return m_pFrame->View();
}

bool CPlopperApp::InitInstance() {
    if (!m_pDoc->OnNewDocument()) {
        return false;
    }
    View().OnInitialUpdate();
    ShowMaximized();
    m_fileNotice.WindowShown();
    if (!m_strPlayerGone.empty()) {
        // exchange empties the message, so it is shown only once and only after the window is up.
        AfxMessageBox(std::exchange(m_strPlayerGone, {}));
    }
    return true;
}

void CPlopperApp::ShowMaximized() {
    // Without a window manager nothing maximises: the normal size then fills the screen too.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        m_pFrame->resize(screen->availableGeometry().size());
    }
    m_pFrame->showMaximized();
}

// Ids not listed are ignored.
void CPlopperApp::OnCommand(int nId) {
    switch (nId) {
        case ID_FILE_NEW:
            return OnFileNew();
        case ID_FILE_OPEN:
            return OnFileOpen();
        case ID_FILE_SAVE:
            return OnFileSave();
        case ID_FILE_PAUSE:
            return OnFilePause();
        case ID_APP_ABOUT:
            return OnAppAbout();
        case ID_APP_EXIT:
            m_pFrame->close();
            return;
        case ID_REDRAW:
            return View().OnRedraw();
        case ID_OPTIONS_EQUATIONS:
            return m_pDoc->OnOptionsEquations();
        case ID_OPTIONS_DIFFICULTY:
            return m_pDoc->OnOptionsDifficulty();
        case ID_OPTIONS_SOUNDS:
            return OnOptionsSounds();
        case ID_OPTIONS_HIGHSCORES:
            return m_pDoc->OnOptionsHighScores();
        case ID_EXTRAS_BIG_POND:
            return OnExtrasBigPond();
        case ID_EXTRAS_EQUATION_RANGES:
            return m_pDoc->OnExtrasEquationRanges();
        case ID_EXTRAS_FAIR_DEAL:
            return OnExtrasFairDeal();
        case ID_EXTRAS_MISTAKES:
            return OnExtrasMistakes();
        case ID_EXTRAS_LEARNING_HELP:
            return OnExtrasLearningHelp();
        case ID_EXTRAS_CALM_POND:
            return OnExtrasCalmPond();
        case ID_EXTRAS_PLAYER:
            return OnExtrasPlayer();
        case ID_EXTRAS_PROGRESS:
            return OnExtrasProgress();
        default:
            return;
    }
}

void CPlopperApp::OnAppAbout() {
    // The pause object lives as long as the modal dialog.
    const CGamePause pause;
    CAboutDlg dlg;
    dlg.DoModal();
}

void CPlopperApp::OnFileNew() {
    // Clearing the path makes the next Save ask for a file name.
    m_strPathName.clear();
    if (m_pDoc->OnNewDocument()) {
        View().OnInitialUpdate();
    }
}

void CPlopperApp::OnFileOpen() {
    const QString path = m_askFileName(false);
    if (!path.isEmpty()) {
        OpenDocumentFile(path);
    }
}

void CPlopperApp::OpenDocumentFile(const QString& path) {
    // On failure the old path and title stay.
    if (!ReadDocumentFile(path.toStdString(), *m_pDoc)) {
        AfxMessageBox(
            ToWindows1252(QCoreApplication::translate("Dialogs", "Failed to open document.")));
        return;
    }
    SetPathName(path);
    View().OnInitialUpdate();
}

void CPlopperApp::OnFileSave() {
    // A cancelled prompt gives an empty path, and nothing is written.
    const QString path = m_strPathName.isEmpty() ? m_askFileName(true) : m_strPathName;
    if (path.isEmpty()) {
        return;
    }
    if (!WriteDocumentFile(path.toStdString(), *m_pDoc)) {
        AfxMessageBox(
            ToWindows1252(QCoreApplication::translate("Dialogs", "Failed to save document.")));
        return;
    }
    SetPathName(path);
}

void CPlopperApp::SetPathName(const QString& path) {
    // Stored as an absolute path, so a later Save writes the same file even if the current
    // directory changes.
    m_strPathName = QFileInfo(path).absoluteFilePath();
    m_recentFiles.Add(m_strPathName);
    m_pDoc->SetTitle(QFileInfo(path).fileName().toStdString());
}

void CPlopperApp::OnFilePause() {
    CGameBoard& board = m_pDoc->m_board;
    board.m_bPaused = board.m_bPaused ? 0 : 1;
    SyncPauseTick();
}

void CPlopperApp::SyncPauseTick() {
    QAction* action = m_pFrame->Action(ID_FILE_PAUSE);
    const bool bPaused = m_pDoc->m_board.m_bPaused != 0;
    if (action->isChecked() != bPaused) {
        action->setChecked(bPaused);
    }
}

void CPlopperApp::OnOptionsSounds() {
    // Only a real change is written, and never in a run with its own switches.
    const int bWasOn = g_bSoundOn;
    m_pDoc->OnOptionsSounds();
    if (m_bRememberExtras && g_bSoundOn != bWasOn) {
        Extras().SetSoundsOn(g_bSoundOn != 0);
    }
}

// Read from the view and the board rather than from storage, so a flip starts from what is
// running.
ExtraSwitches CPlopperApp::CurrentExtras() {
    const CGameBoard& board = m_pDoc->m_board;
    return {View().IsBigPond(), board.m_bFairDeal != 0, board.m_bLearningHelp != 0,
            board.m_bCalmPond != 0};
}

// The view changes only when Big Pond does, so that with it off the view is left as it was.
void CPlopperApp::ApplyExtras(const ExtraSwitches& switches) {
    if (View().IsBigPond() != switches.bBigPond) {
        View().SetBigPond(switches.bBigPond);
    }
    CGameBoard& board = m_pDoc->m_board;
    // Only a real change of Fair Deal clears m_bFairDealWarned; applying the same value keeps it.
    if ((board.m_bFairDeal != 0) != switches.bFairDeal) {
        board.m_bFairDeal = switches.bFairDeal ? 1 : 0;
        board.m_bFairDealWarned = 0;
    }
    board.m_bLearningHelp = switches.bLearningHelp ? 1 : 0;
    board.m_bCalmPond = switches.bCalmPond ? 1 : 0;
    // The ticks are set every time, so the menu matches the switches even when nothing else
    // changed.
    m_pFrame->Action(ID_EXTRAS_BIG_POND)->setChecked(switches.bBigPond);
    m_pFrame->Action(ID_EXTRAS_FAIR_DEAL)->setChecked(switches.bFairDeal);
    m_pFrame->Action(ID_EXTRAS_LEARNING_HELP)->setChecked(switches.bLearningHelp);
    m_pFrame->Action(ID_EXTRAS_CALM_POND)->setChecked(switches.bCalmPond);
}

// Example: with Big Pond on, the switches read true, flip to false, SetBigPond(false) stores that
// in the place's store, and ApplyExtras turns the pond off.
void CPlopperApp::FlipExtra(bool ExtraSwitches::*pSwitch, void (CExtraSettings::*remember)(bool)) {
    ExtraSwitches switches = CurrentExtras();
    switches.*pSwitch = !(switches.*pSwitch);
    if (m_bRememberExtras) {
        CExtraSettings extras = Extras();
        (extras.*remember)(switches.*pSwitch);
    }
    ApplyExtras(switches);
}

void CPlopperApp::OnExtrasBigPond() {
    FlipExtra(&ExtraSwitches::bBigPond, &CExtraSettings::SetBigPond);
}

void CPlopperApp::OnExtrasFairDeal() {
    FlipExtra(&ExtraSwitches::bFairDeal, &CExtraSettings::SetFairDeal);
}

void CPlopperApp::OnExtrasLearningHelp() {
    FlipExtra(&ExtraSwitches::bLearningHelp, &CExtraSettings::SetLearningHelp);
}

void CPlopperApp::OnExtrasCalmPond() {
    FlipExtra(&ExtraSwitches::bCalmPond, &CExtraSettings::SetCalmPond);
}

// Called from m_place's initializer. An empty remembered folder fails Find quietly and gives no
// message. A remembered folder that is gone gives the message, naming the stored name or else the
// folder name, and both keys are forgotten.
PlayerPlace CPlopperApp::StartPlace() {
    const std::string remembered = m_settings.value(kPlayerKey).toString().toStdString();
    const std::optional<Player> player = m_roster.Find(remembered);
    if (!remembered.empty() && !player) {
        const QString name = m_settings.value(kPlayerNameKey).toString();
        m_strPlayerGone = ToWindows1252(
            QCoreApplication::translate("CPlopperApp",
                                        "The player %1 is no longer there, so the game plays "
                                        "without a player.")
                .arg(name.isEmpty() ? QString::fromStdString(remembered) : name));
        m_settings.remove(kPlayerKey);
        m_settings.remove(kPlayerNameKey);
    }
    m_strPlayer = player ? player->folderName : std::string();
    return PlaceOf(player);
}

// A player's own folder; without one, the default folder only when asked for; otherwise an empty
// place, meaning the current directory.
PlayerPlace CPlopperApp::PlaceOf(const std::optional<Player>& player) const {
    if (player) {
        return {m_roster.FolderOf(*player), true, player->name};
    }
    if (m_bDataFolder) {
        return {m_roster.DefaultFolder(), true, {}};
    }
    return {};
}

std::unique_ptr<QSettings> CPlopperApp::StoreOf(const PlayerPlace& place) {
    // An empty folder means no file of its own, so Extras() falls back to m_settings.
    if (place.folder.empty()) {
        return nullptr;
    }
    return std::make_unique<QSettings>(QFile::decodeName((place.folder / kPlaceStoreFile).c_str()),
                                       QSettings::IniFormat);
}

std::optional<Player> CPlopperApp::CurrentPlayer() const {
    // Find runs again, so a folder removed while the dialog was open gives none.
    return m_strPlayer.empty() ? std::nullopt : m_roster.Find(m_strPlayer);
}

// Choosing the one who plays now again changes nothing but a new name in the caption.
void CPlopperApp::OnExtrasPlayer() {
    std::string chosen = m_strPlayer;
    {
        // The block ends the pause before any switch.
        const CGamePause pause;
        CPlayerDlg dlg(m_roster, m_strPlayer);
        if (dlg.DoModal() == IDOK) {
            chosen = dlg.m_strChosen;
        }
    }
    const std::optional<Player> player = chosen.empty() ? std::nullopt : m_roster.Find(chosen);
    const std::optional<Player> current = CurrentPlayer();
    // Example: the current player is removed in the dialog, then the dialog is cancelled. `chosen`
    // equals m_strPlayer but `current` is none, so this branch is skipped, no game is recorded,
    // and PlayAs(none) plays as no player.
    if (chosen == m_strPlayer && (chosen.empty() || current)) {
        if (current) {
            m_place.name = current->name;
            m_settings.setValue(kPlayerNameKey, QString::fromStdString(m_place.name));
            m_pFrame->SetPlayerName(m_place.name);
        }
        return;
    }
    if (m_strPlayer.empty() || current) {
        m_pDoc->RecordGame();
    }
    PlayAs(player);
}

void CPlopperApp::PlayAs(const std::optional<Player>& player) {
    // m_pPlaceStore is replaced before Extras() reads, so the switches and sound come from the new
    // place.
    m_strPlayer = player ? player->folderName : std::string();
    m_place = PlaceOf(player);
    m_pPlaceStore = StoreOf(m_place);
    if (player) {
        m_settings.setValue(kPlayerKey, QString::fromStdString(player->folderName));
        m_settings.setValue(kPlayerNameKey, QString::fromStdString(player->name));
    } else {
        m_settings.remove(kPlayerKey);
        m_settings.remove(kPlayerNameKey);
    }
    // sync() writes the choice at once.
    m_settings.sync();
    ApplyExtras(Extras().Switches());
    g_bSoundOn = Extras().SoundsOn() ? 1 : 0;
    m_pFrame->SetPlayerName(m_place.name);
    m_strPathName.clear();
    m_pDoc->UseDataFolder(m_place.folder);
    // The document and the progress recorder move to the new folder before the view starts a new
    // game.
    m_progress.Reopen(ProgressFolderOf(m_place));
    View().OnInitialUpdate();
}

void CPlopperApp::TellProgressMessage() {
    const QString message = m_progress.TakeMessage();
    // An empty message means there is nothing to tell.
    if (!message.isEmpty()) {
        const CGamePause pause;
        AfxMessageBox(ToWindows1252(message));
    }
}

void CPlopperApp::OnExtrasProgress() {
    const CGamePause pause;
    CProgressDlg dlg;
    dlg.m_strPlayer = QString::fromStdString(m_place.name);
    // Without a database the dialog shows no levels and is not marked as kept.
    if (CProgressDb* pDb = m_progress.Db()) {
        dlg.m_bKept = true;
        dlg.m_levels = pDb->Levels();
    }
    dlg.DoModal();
}

void CPlopperApp::OnExtrasMistakes() {
    CProgressDb* pDb = m_progress.Db();
    // Without a database, the document's own Mistakes dialog is used.
    if (pDb == nullptr) {
        return m_pDoc->OnExtrasMistakes();
    }
    const CGamePause pause;
    const CGameBoard& board = m_pDoc->m_board;
    const std::vector<Mistake>& all = board.m_Mistakes.Mistakes();
    GameInPlay game{m_progress.CurrentGame(), m_progress.GameStartedAt().toStdString(), {}};
    // min clamps the start index, so an index past the end gives an empty range; with 5 mistakes
    // and a level starting at 3, the level in play holds the last 2.
    game.inPlay.assign(
        all.begin() + static_cast<std::ptrdiff_t>(std::min(board.m_nLevelFirstMistake, all.size())),
        all.end());
    CMistakesDlg dlg;
    dlg.m_mistakes = all;
    dlg.m_games = MistakesByGame(pDb->Levels(), game);
    dlg.DoModal();
}

void CPlopperApp::OnExtrasLanguage(const QString& code) {
    m_strLanguage = code;
    // The language is put in use before the menus are shown and the view is redrawn in it.
    UseLanguage(code);
    RememberLanguage(m_settings, code);
    m_pFrame->ShowLanguage(code);
    View().update();
}

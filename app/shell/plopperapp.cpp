#include "app/shell/plopperapp.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include "app/document/aboutdlg.h"
#include "app/document/documentfile.h"
#include "app/document/gamepause.h"
#include "app/document/plopperdoc.h"
#include "app/shell/commandids.h"
#include "app/shell/mainframe.h"
#include "app/view/plopperview.h"
#include "platform/drawing/qtbridge.h"
#include "platform/services/dialog.h"
#include "sound/soundplayer.h"

namespace {

// The document names no filter, so every file is offered.
QString AskWithFileDialog(QWidget* parent, bool bSave) {
    return bSave ? QFileDialog::getSaveFileName(parent,
                                                QCoreApplication::translate("Dialogs", "Save As"))
                 : QFileDialog::getOpenFileName(parent,
                                                QCoreApplication::translate("Dialogs", "Open"));
}

}  // namespace

CPlopperApp::CPlopperApp(std::optional<ExtraSwitches> own)
    : m_bRememberExtras(!own),
      m_pDoc(std::make_unique<CPlopperDoc>()),
      m_pFrame(std::make_unique<CMainFrame>(*m_pDoc)) {
    m_pDoc->m_onTitleChanged = [this](const std::string& title) {
        m_pFrame->OnTitleChanged(title);
    };
    m_pDoc->m_onUpdateAllViews = [this] { View().update(); };
    m_pFrame->SetCommandHandler([this](int nId) { OnCommand(nId); });
    m_pFrame->SetBusyCloseHandler([this] { m_pump.RequestClose(); });
    m_pFrame->SetLanguageHandler([this](const QString& code) { OnExtrasLanguage(code); });
    m_pFrame->ShowLanguage(m_strLanguage);
    View().SetIdleHandler([this] {
        m_pFrame->OnViewIdle();
        SyncPauseTick();
        m_pump.DeliverKeptInput();
    });
    m_pump.Hold(&View());
    // A pause pressed during a level screen would land on the next level unasked.
    m_pump.Drop(m_pFrame->Action(ID_FILE_PAUSE));
    m_askFileName = [this](bool bSave) { return AskWithFileDialog(m_pFrame.get(), bSave); };
    ApplyExtras(own ? *own : m_extras.Switches());
    if (m_bRememberExtras) {
        g_bSoundOn = m_extras.SoundsOn() ? 1 : 0;
    }
}

CPlopperApp::~CPlopperApp() {
    m_pump.Release(&View());
    m_pDoc->m_onTitleChanged = {};
    m_pDoc->m_onUpdateAllViews = {};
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
    return true;
}

void CPlopperApp::ShowMaximized() {
    // Without a window manager nothing maximises: the normal size then fills the screen too.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        m_pFrame->resize(screen->availableGeometry().size());
    }
    m_pFrame->showMaximized();
}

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
            return m_pDoc->OnExtrasMistakes();
        case ID_EXTRAS_LEARNING_HELP:
            return OnExtrasLearningHelp();
        case ID_EXTRAS_CALM_POND:
            return OnExtrasCalmPond();
        default:
            return;
    }
}

void CPlopperApp::OnAppAbout() {
    const CGamePause pause;
    CAboutDlg dlg;
    dlg.DoModal();
}

void CPlopperApp::OnFileNew() {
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
    if (!ReadDocumentFile(path.toStdString(), *m_pDoc)) {
        AfxMessageBox(
            ToWindows1252(QCoreApplication::translate("Dialogs", "Failed to open document.")));
        return;
    }
    SetPathName(path);
    View().OnInitialUpdate();
}

void CPlopperApp::OnFileSave() {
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
    const int bWasOn = g_bSoundOn;
    m_pDoc->OnOptionsSounds();
    if (m_bRememberExtras && g_bSoundOn != bWasOn) {
        m_extras.SetSoundsOn(g_bSoundOn != 0);
    }
}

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
    if ((board.m_bFairDeal != 0) != switches.bFairDeal) {
        board.m_bFairDeal = switches.bFairDeal ? 1 : 0;
        board.m_bFairDealWarned = 0;
    }
    board.m_bLearningHelp = switches.bLearningHelp ? 1 : 0;
    board.m_bCalmPond = switches.bCalmPond ? 1 : 0;
    m_pFrame->Action(ID_EXTRAS_BIG_POND)->setChecked(switches.bBigPond);
    m_pFrame->Action(ID_EXTRAS_FAIR_DEAL)->setChecked(switches.bFairDeal);
    m_pFrame->Action(ID_EXTRAS_LEARNING_HELP)->setChecked(switches.bLearningHelp);
    m_pFrame->Action(ID_EXTRAS_CALM_POND)->setChecked(switches.bCalmPond);
}

void CPlopperApp::FlipExtra(bool ExtraSwitches::*pSwitch, void (CExtraSettings::*remember)(bool)) {
    ExtraSwitches switches = CurrentExtras();
    switches.*pSwitch = !(switches.*pSwitch);
    if (m_bRememberExtras) {
        (m_extras.*remember)(switches.*pSwitch);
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

void CPlopperApp::OnExtrasLanguage(const QString& code) {
    m_strLanguage = code;
    UseLanguage(code);
    RememberLanguage(m_settings, code);
    m_pFrame->ShowLanguage(code);
    View().update();
}

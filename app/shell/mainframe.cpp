#include "app/shell/mainframe.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QThread>
#include <span>
#include <utility>

#include "app/shell/commandids.h"
#include "app/view/plopperview.h"

namespace {

struct MenuItem {
    int nId;  // 0: a separator
    const char* text;
    QKeySequence keys;
    const char* prompt;
};

const MenuItem kFileMenu[] = {
    {ID_FILE_NEW, "&New Game", QKeySequence(Qt::CTRL | Qt::Key_N), nullptr},
    {ID_FILE_PAUSE, "&Pause", QKeySequence(Qt::Key_P), "Pause the game; press P again to play"},
    {0, nullptr, {}, nullptr},
    {ID_APP_EXIT, "E&xit", {}, nullptr},
};

const MenuItem kViewMenu[] = {
    {ID_VIEW_TOOLBAR, "&Toolbar", {}, nullptr},
    {ID_VIEW_STATUS_BAR, "&Status Bar", {}, nullptr},
};

const MenuItem kOptionsMenu[] = {
    {ID_OPTIONS_EQUATIONS, "&Equations", QKeySequence(Qt::CTRL | Qt::Key_E),
     "Modify Equation Generator Settings"},
    {ID_OPTIONS_DIFFICULTY, "&Difficulty", QKeySequence(Qt::CTRL | Qt::Key_D),
     "Set game difficulty settings."},
    {ID_OPTIONS_SOUNDS, "Sounds", {}, "Turn Game Sounds On/Off"},
    {ID_OPTIONS_HIGHSCORES, "High Scores", {}, "Display High Scores"},
};

const MenuItem kExtrasMenu[] = {
    {ID_EXTRAS_BIG_POND, "&Big Pond", {}, "Show the pond as large as the window allows"},
    {ID_EXTRAS_EQUATION_RANGES,
     "Equation &Ranges...",
     {},
     "Choose the operations and the numbers of the equations"},
    {ID_EXTRAS_FAIR_DEAL,
     "&Fair Deal",
     {},
     "Deal every level so that a can be worked out and every frog has a bug (from the next "
     "level on)"},
    {ID_EXTRAS_MISTAKES, "My &Mistakes...", {}, "Look back at this game's wrong bugs"},
    {ID_EXTRAS_LEARNING_HELP,
     "Learning &Help",
     {},
     "Show what a wrong bug really equals and ring the selected frog"},
    {ID_EXTRAS_CALM_POND,
     "&Calm Pond",
     {},
     "Bugs and tadpoles at half speed, the time bonus draining at half the rate"},
    {ID_EXTRAS_PLAYER,
     "&Player...",
     {},
     "Choose who plays: each player keeps their own high scores and settings"},
    {ID_EXTRAS_PROGRESS,
     "&Progress...",
     {},
     "See the player's progress: games, accuracy by kind of equation, the equations missed"},
};

const MenuItem kHelpMenu[] = {
    {ID_APP_ABOUT, "&Instructions..", {}, nullptr},
};

// Bound to keys although no menu shows them.
const MenuItem kAccelerators[] = {
    {ID_FILE_OPEN, "Open", QKeySequence(Qt::CTRL | Qt::Key_O), nullptr},
    {ID_FILE_SAVE, "Save", QKeySequence(Qt::CTRL | Qt::Key_S), nullptr},
    {ID_REDRAW, "Redraw", QKeySequence(Qt::CTRL | Qt::Key_R), nullptr},
};

}  // namespace

CMainFrame::CMainFrame(CPlopperDoc& doc) {
    auto* area = new QWidget(this);
    area->setAutoFillBackground(true);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, Qt::black);
    area->setPalette(palette);
    setCentralWidget(area);
    m_pView = new CPlopperView(doc, area);
    // The view takes the keys of keyboard play whatever was clicked in the window.
    area->setFocusProxy(m_pView);
    setFocusProxy(m_pView);
    m_pView->setFocus();
    BuildMenu();
    AddAccelerators();
    ShowCaption();
}

CMainFrame::~CMainFrame() = default;

QAction* CMainFrame::MakeAction(int nId, const QString& text, const QKeySequence& keys) {
    auto* action = new QAction(text, this);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, [this, nId] { RunCommand(nId); });
    m_actions[nId] = action;
    return action;
}

void CMainFrame::BuildMenu() {
    const auto fill = [this](const char* title, std::span<const MenuItem> items) {
        QMenu* menu = menuBar()->addMenu(title);
        connect(menu, &QMenu::aboutToShow, this, [this] { HoldCommands(m_pView->IsBusy()); });
        for (const MenuItem& item : items) {
            if (item.nId == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = MakeAction(item.nId, item.text, item.keys);
            if (item.prompt != nullptr) {
                action->setStatusTip(item.prompt);
            }
            menu->addAction(action);
        }
        return menu;
    };
    fill("&File", kFileMenu);
    m_actions[ID_FILE_PAUSE]->setCheckable(true);
    // There is no toolbar, and the whole View menu stays greyed.
    fill("&View", kViewMenu)->setEnabled(false);
    m_actions[ID_VIEW_TOOLBAR]->setEnabled(false);
    fill("&Options", kOptionsMenu);
    fill("E&xtras", kExtrasMenu);
    m_actions[ID_EXTRAS_BIG_POND]->setCheckable(true);
    m_actions[ID_EXTRAS_FAIR_DEAL]->setCheckable(true);
    m_actions[ID_EXTRAS_LEARNING_HELP]->setCheckable(true);
    m_actions[ID_EXTRAS_CALM_POND]->setCheckable(true);
    fill("&Help", kHelpMenu);
}

void CMainFrame::AddAccelerators() {
    for (const MenuItem& item : kAccelerators) {
        addAction(MakeAction(item.nId, item.text, item.keys));
    }
}

void CMainFrame::RunCommand(int nId) {
    // A menu opened before a level screen began can still be clicked during it.
    if (m_onCommand && (nId == ID_APP_EXIT || !m_pView->IsBusy())) {
        m_onCommand(nId);
    }
}

void CMainFrame::HoldCommands(bool bHeld) {
    if (bHeld == !m_heldActions.empty()) {
        return;
    }
    if (!bHeld) {
        for (QAction* action : std::exchange(m_heldActions, {})) {
            action->setEnabled(true);
        }
        return;
    }
    for (const auto& [nId, action] : m_actions) {
        if (nId != ID_APP_EXIT && action->isEnabled()) {
            action->setEnabled(false);
            m_heldActions.push_back(action);
        }
    }
}

QAction* CMainFrame::Action(int nId) const {
    const auto it = m_actions.find(nId);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::OnTitleChanged(const std::string& strDocTitle) {
    m_strDocTitle = QString::fromStdString(strDocTitle);
    ShowCaption();
}

void CMainFrame::SetPlayerName(const std::string& strName) {
    m_strPlayer = QString::fromStdString(strName);
    ShowCaption();
}

void CMainFrame::ShowCaption() {
    QString caption = m_strDocTitle ? *m_strDocTitle + " - " + kWindowTitle : kWindowTitle;
    if (!m_strPlayer.isEmpty()) {
        caption += " - " + m_strPlayer;
    }
    setWindowTitle(caption);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (m_pView->IsBusy()) {
        m_bCloseRequested = true;
        if (m_onBusyClose) {
            m_onBusyClose();
        }
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // Left to the last window's closing, a menu still open would keep the program running
    // with no window. Without a running loop (tests drive the window by hand) there is none.
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(0);
    }
}

void CMainFrame::OnViewIdle() {
    HoldCommands(false);
    if (std::exchange(m_bCloseRequested, false)) {
        close();
    }
}

/*
 * Builds the game's main window from two tables, kMenus and kAccelerators. Each entry becomes a
 * QAction stored in m_actions under its command id, and a black central area holds the view. Every
 * action goes through RunCommand to the owner's handler, which drops all commands but Exit while
 * the view is busy. Opening a menu during that time greys the enabled actions and remembers them;
 * OnViewIdle gives them back and carries out a close that was held off. Texts are kept as
 * untranslated sources so Retranslate can redo them on every LanguageChange.
 */
#include "app/shell/mainframe.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QThread>
#include <span>
#include <utility>

#include "app/shell/commandids.h"
#include "app/shell/language.h"
#include "app/view/plopperview.h"

namespace {

struct MenuItem {
    int nId;  // 0: a separator
    const char* text;
    // Empty for an item with no shortcut.
    QKeySequence keys;
    // The status tip's source text; nullptr leaves the action without one.
    const char* prompt;
};

const MenuItem kFileMenu[] = {
    {ID_FILE_NEW, QT_TRANSLATE_NOOP("Menu", "&New Game"), QKeySequence(Qt::CTRL | Qt::Key_N),
     nullptr},
    {ID_FILE_PAUSE, QT_TRANSLATE_NOOP("Menu", "&Pause"), QKeySequence(Qt::Key_P),
     QT_TRANSLATE_NOOP("Menu", "Pause the game; press P again to play")},
    {0, nullptr, {}, nullptr},
    {ID_APP_EXIT, QT_TRANSLATE_NOOP("Menu", "E&xit"), {}, nullptr},
};

const MenuItem kViewMenu[] = {
    {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("Menu", "&Toolbar"), {}, nullptr},
    {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("Menu", "&Status Bar"), {}, nullptr},
};

const MenuItem kOptionsMenu[] = {
    {ID_OPTIONS_EQUATIONS, QT_TRANSLATE_NOOP("Menu", "&Equations"),
     QKeySequence(Qt::CTRL | Qt::Key_E),
     QT_TRANSLATE_NOOP("Menu", "Modify Equation Generator Settings")},
    {ID_OPTIONS_DIFFICULTY, QT_TRANSLATE_NOOP("Menu", "&Difficulty"),
     QKeySequence(Qt::CTRL | Qt::Key_D),
     QT_TRANSLATE_NOOP("Menu", "Set game difficulty settings.")},
    {ID_OPTIONS_SOUNDS,
     QT_TRANSLATE_NOOP("Menu", "Sounds"),
     {},
     QT_TRANSLATE_NOOP("Menu", "Turn Game Sounds On/Off")},
    {ID_OPTIONS_HIGHSCORES,
     QT_TRANSLATE_NOOP("Menu", "High Scores"),
     {},
     QT_TRANSLATE_NOOP("Menu", "Display High Scores")},
};

const MenuItem kExtrasMenu[] = {
    {ID_EXTRAS_BIG_POND,
     QT_TRANSLATE_NOOP("Menu", "&Big Pond"),
     {},
     QT_TRANSLATE_NOOP("Menu", "Show the pond as large as the window allows")},
    {ID_EXTRAS_EQUATION_RANGES,
     QT_TRANSLATE_NOOP("Menu", "Equation &Ranges..."),
     {},
     QT_TRANSLATE_NOOP("Menu", "Choose the operations and the numbers of the equations")},
    {ID_EXTRAS_FAIR_DEAL,
     QT_TRANSLATE_NOOP("Menu", "&Fair Deal"),
     {},
     QT_TRANSLATE_NOOP(
         "Menu",
         "Deal every level so that a can be worked out and every frog has a bug (from the next "
         "level on)")},
    {ID_EXTRAS_MISTAKES,
     QT_TRANSLATE_NOOP("Menu", "My &Mistakes..."),
     {},
     QT_TRANSLATE_NOOP("Menu", "Look back at this game's wrong bugs")},
    {ID_EXTRAS_LEARNING_HELP,
     QT_TRANSLATE_NOOP("Menu", "Learning &Help"),
     {},
     QT_TRANSLATE_NOOP("Menu", "Show what a wrong bug really equals and ring the selected frog")},
    {ID_EXTRAS_CALM_POND,
     QT_TRANSLATE_NOOP("Menu", "&Calm Pond"),
     {},
     QT_TRANSLATE_NOOP(
         "Menu", "Bugs and tadpoles at half speed, the time bonus draining at half the rate")},
    {ID_EXTRAS_PLAYER,
     QT_TRANSLATE_NOOP("Menu", "&Player..."),
     {},
     QT_TRANSLATE_NOOP("Menu",
                       "Choose who plays: each player keeps their own high scores and settings")},
    {ID_EXTRAS_PROGRESS,
     QT_TRANSLATE_NOOP("Menu", "Pr&ogress..."),
     {},
     QT_TRANSLATE_NOOP(
         "Menu",
         "See the player's progress: games, accuracy by kind of equation, the equations missed")},
};

const MenuItem kHelpMenu[] = {
    {ID_APP_ABOUT, QT_TRANSLATE_NOOP("Menu", "&Instructions.."), {}, nullptr},
};

struct Menu {
    const char* pszTitle;
    // A span over one of the item tables, so one loop serves every menu whatever its length.
    std::span<const MenuItem> items;
};

const Menu kMenus[] = {
    {QT_TRANSLATE_NOOP("Menu", "&File"), kFileMenu},
    {QT_TRANSLATE_NOOP("Menu", "&View"), kViewMenu},
    {QT_TRANSLATE_NOOP("Menu", "&Options"), kOptionsMenu},
    {QT_TRANSLATE_NOOP("Menu", "E&xtras"), kExtrasMenu},
    {QT_TRANSLATE_NOOP("Menu", "&Help"), kHelpMenu},
};
// These indices must follow the order of kMenus: View is second and Extras fourth.
constexpr std::size_t kViewMenuIndex = 1;
constexpr std::size_t kExtrasMenuIndex = 3;
const char* const kLanguageTitle = QT_TRANSLATE_NOOP("Menu", "&Language");

QString MenuText(const char* source) {
    return QCoreApplication::translate("Menu", source);
}

// Bound to keys although no menu shows them.
const MenuItem kAccelerators[] = {
    {ID_FILE_OPEN, QT_TRANSLATE_NOOP("Menu", "Open"), QKeySequence(Qt::CTRL | Qt::Key_O), nullptr},
    {ID_FILE_SAVE, QT_TRANSLATE_NOOP("Menu", "Save"), QKeySequence(Qt::CTRL | Qt::Key_S), nullptr},
    {ID_REDRAW, QT_TRANSLATE_NOOP("Menu", "Redraw"), QKeySequence(Qt::CTRL | Qt::Key_R), nullptr},
};

}  // namespace

CMainFrame::CMainFrame(CPlopperDoc& doc) {
    // The view is a child of this area rather than the central widget itself, and the area's black
    // palette fills around it.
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
    // Order matters: BuildMenu and AddAccelerators fill m_actions and create m_pLanguageMenu, and
    // Retranslate reads both through their pointers.
    BuildMenu();
    AddAccelerators();
    Retranslate();
    // With no document title yet, the caption starts as the window title alone.
    ShowCaption();
}

CMainFrame::~CMainFrame() = default;

// The frame is each action's QObject parent; the id is captured by value, so each action runs its
// own command.
QAction* CMainFrame::MakeAction(int nId, const QKeySequence& keys) {
    auto* action = new QAction(this);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, [this, nId] { RunCommand(nId); });
    m_actions[nId] = action;
    return action;
}

void CMainFrame::BuildMenu() {
    for (const Menu& entry : kMenus) {
        // Created without a title; Retranslate gives every menu its title, so a later translation
        // reaches the titles too.
        QMenu* menu = menuBar()->addMenu(QString());
        // Each opening of any menu checks the view, so commands grey during a level screen and
        // return once HoldCommands(false) runs.
        connect(menu, &QMenu::aboutToShow, this, [this] { HoldCommands(m_pView->IsBusy()); });
        for (const MenuItem& item : entry.items) {
            if (item.nId == 0) {
                menu->addSeparator();
                continue;
            }
            menu->addAction(MakeAction(item.nId, item.keys));
        }
        m_menus.push_back(menu);
    }
    // Every id used here must be in the tables, since m_actions[] on an absent id yields a null
    // pointer.
    m_actions[ID_FILE_PAUSE]->setCheckable(true);
    // There is no toolbar, and the whole View menu stays greyed.
    m_menus[kViewMenuIndex]->setEnabled(false);
    m_actions[ID_VIEW_TOOLBAR]->setEnabled(false);
    m_actions[ID_EXTRAS_BIG_POND]->setCheckable(true);
    m_actions[ID_EXTRAS_FAIR_DEAL]->setCheckable(true);
    m_actions[ID_EXTRAS_LEARNING_HELP]->setCheckable(true);
    m_actions[ID_EXTRAS_CALM_POND]->setCheckable(true);
    // The Language submenu goes at the end of Extras, after a separator.
    AddLanguageMenu(m_menus[kExtrasMenuIndex]);
}

// Each language by its own name, so a player finds theirs whatever the menus speak now.
void CMainFrame::AddLanguageMenu(QMenu* pExtras) {
    pExtras->addSeparator();
    m_pLanguageMenu = pExtras->addMenu(QString());
    // A QActionGroup is exclusive by default, so ticking one language unticks the others.
    auto* pGroup = new QActionGroup(this);
    for (const GameLanguage& language : kGameLanguages) {
        QAction* pAction = m_pLanguageMenu->addAction(QString::fromUtf8(language.pszOwnName));
        // The object name lets ShowLanguage find the item by code alone, for example
        // "language-de".
        pAction->setObjectName(LanguageActionName(language.pszCode));
        pAction->setCheckable(true);
        pGroup->addAction(pAction);
        const QString code = QString::fromLatin1(language.pszCode);
        // Harmless during a level screen too: the texts are looked up as they are drawn.
        connect(pAction, &QAction::triggered, this, [this, code] {
            // Without a handler the item still ticks, but the texts stay as they are.
            if (m_onLanguage) {
                m_onLanguage(code);
            }
        });
    }
}

void CMainFrame::ShowLanguage(const QString& code) {
    // A code matching no item leaves the tick where it was.
    if (QAction* pAction = m_pLanguageMenu->findChild<QAction*>(LanguageActionName(code))) {
        pAction->setChecked(true);
    }
}

QString CMainFrame::LanguageActionName(const QString& code) {
    return "language-" + code;
}

void CMainFrame::Retranslate() {
    // Separators have no action to rename; items whose prompt is nullptr get no status tip.
    const auto retranslate = [this](std::span<const MenuItem> items) {
        for (const MenuItem& item : items) {
            if (item.nId == 0) {
                continue;
            }
            m_actions[item.nId]->setText(MenuText(item.text));
            if (item.prompt != nullptr) {
                m_actions[item.nId]->setStatusTip(MenuText(item.prompt));
            }
        }
    };
    // m_menus was filled in the order of kMenus, so index i pairs each menu with its table and
    // title.
    for (std::size_t i = 0; i < m_menus.size(); ++i) {
        m_menus[i]->setTitle(MenuText(kMenus[i].pszTitle));
        retranslate(kMenus[i].items);
    }
    retranslate(kAccelerators);
    m_pLanguageMenu->setTitle(MenuText(kLanguageTitle));
}

void CMainFrame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    // The base handler still runs for every event type, not just language changes.
    QMainWindow::changeEvent(event);
}

void CMainFrame::AddAccelerators() {
    for (const MenuItem& item : kAccelerators) {
        addAction(MakeAction(item.nId, item.keys));
    }
}

void CMainFrame::RunCommand(int nId) {
    // A menu opened before a level screen began can still be clicked during it.
    if (m_onCommand && (nId == ID_APP_EXIT || !m_pView->IsBusy())) {
        m_onCommand(nId);
    }
}

void CMainFrame::HoldCommands(bool bHeld) {
    // A non-empty m_heldActions means commands are held now; asking for the state already in place
    // returns at once, so repeated menu openings neither stack nor lose anything.
    if (bHeld == !m_heldActions.empty()) {
        return;
    }
    if (!bHeld) {
        // std::exchange empties the list as it is walked, so the next hold starts from nothing.
        for (QAction* action : std::exchange(m_heldActions, {})) {
            action->setEnabled(true);
        }
        return;
    }
    for (const auto& [nId, action] : m_actions) {
        // Only actions enabled now are greyed and remembered, so ones disabled for other reasons,
        // such as the toolbar item, stay disabled after release; Exit is never held.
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
    // With the title "Game1" and the player "Ann" this gives "Game1 - " followed by kWindowTitle,
    // then " - Ann".
    QString caption = m_strDocTitle ? *m_strDocTitle + " - " + kWindowTitle : kWindowTitle;
    if (!m_strPlayer.isEmpty()) {
        caption += " - " + m_strPlayer;
    }
    setWindowTitle(caption);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // The close is refused for now but remembered; OnViewIdle calls close again once the view has
    // finished.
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
    // The flag is cleared before close runs, so a close that meets a busy view again sets it
    // afresh rather than repeating forever.
    if (std::exchange(m_bCloseRequested, false)) {
        close();
    }
}

/*
 * Drives the real application for tests. The constructor points settings and data at a temporary
 * folder and fixes language, pond size, random state and game flags before Start builds the app.
 * The helpers then step frames by hand, find bugs by value and click them with Qt test events.
 * Every non-static member goes through m_pApp, so Start must come first.
 */
#include "appfixture.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "app/demo/bugsight.h"
#include "app/document/plopperdoc.h"
#include "app/view/plopperview.h"
#include "board/gameboard.h"
#include "board/globals.h"
#include "equations/random.h"
#include "sound/soundplayer.h"

namespace {
// How many frames ClickBugOf steps at most while waiting for a matching bug to come into sight.
constexpr int kMaxFramesToSight = 400;
constexpr int kWatchdogMs = 10'000;

CPoint Centre(const CRect& rc) {
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

}  // namespace

AppFixture::AppFixture() {
    // This is set before any QSettings object here, so the values written below land in the
    // temporary folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_settingsDir.path() + "/data"));
    // Whatever the machine's language, the game speaks the English the tests expect.
    QSettings().setValue("Extras/Language", "en");
    // The pond at its own size, as a player who turned Big Pond off sees it.
    QSettings().setValue("Extras/BigPond", false);
    // A fixed random state, so each test starts from the same sequence of draws.
    g_random.m_nState = 20240611;
    g_bSoundOn = 1;
    g_bGameActive = 1;
}

AppFixture::~AppFixture() {
    m_pApp.reset();
}

void AppFixture::Start() {
    m_pApp = std::make_unique<CPlopperApp>();
    ASSERT_TRUE(m_pApp->InitInstance());
}

CGameBoard& AppFixture::Board() {
    return m_pApp->Document().m_board;
}

void AppFixture::Frame() {
    m_pApp->View().OnFrameTimer();
}

// There is no frame limit: this loops for as long as either flag stays set.
void AppFixture::PassIntro() {
    while (Board().m_bIntroPending || Board().m_bNewGamePending) {
        Frame();
    }
}

void AppFixture::ClickAt(int x, int y) {
    QTest::mouseClick(&m_pApp->View(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

std::optional<CPoint> AppFixture::ClickPoint(int nBug) {
    return BugClickPoint(Board(), nBug);
}

bool AppFixture::ClickBugOf(const std::vector<int>& frogs, bool bRight) {
    for (int frame = 0; frame < kMaxFramesToSight; ++frame) {
        for (const int frog : frogs) {
            for (const int bug : BugsOf(frog, bRight)) {
                if (const std::optional<CPoint> at = ClickPoint(bug)) {
                    // Only a right bug needs its frog selected first; a wrong bug is clicked with
                    // whichever frog is selected.
                    if (bRight && Board().m_nSelDidu != frog) {
                        ClickFrog(frog);
                    }
                    ClickAt(at->x, at->y);
                    return true;
                }
            }
        }
        // Nothing matched in sight this frame, so one frame is stepped and every frog is searched
        // again.
        Frame();
    }
    return false;
}

bool AppFixture::EatOneBug() {
    // The selected frog is put first so its bugs are preferred; with three frogs and frog 1
    // selected, the order is 1, 0, 2.
    std::vector<int> frogs{Board().m_nSelDidu};
    for (int f = 0; f < Board().m_nFrogs; ++f) {
        if (f != Board().m_nSelDidu) {
            frogs.push_back(f);
        }
    }
    return ClickBugOf(frogs, true);
}

void AppFixture::ClickFrog(int nFrog) {
    const CPoint at = Centre(Board().m_pFrogs[static_cast<std::size_t>(nFrog)]->m_rcSprite);
    ClickAt(at.x, at.y);
}

std::vector<int> AppFixture::BugsOf(int nFrog, bool bRight) {
    const CGameBoard& board = Board();
    const int number = board.m_pFrogs[static_cast<std::size_t>(nFrog)]->m_nNumber;
    std::vector<int> bugs;
    for (int i = 0; i < board.m_nBugs; ++i) {
        const CLabelSprite& bug = *board.m_pBugs[static_cast<std::size_t>(i)];
        // With bRight true a bug matches when its value equals the frog's number, with false when
        // it differs; inactive bugs never match.
        if (bug.m_bActive && (bug.m_nValue == number) == bRight) {
            bugs.push_back(i);
        }
    }
    return bugs;
}

int AppFixture::RunInEventLoop(const std::function<void()>& step) {
    // step is queued so that it runs once exec has started the loop; the watchdog then ends a loop
    // that step left running.
    QTimer::singleShot(0, step);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout,
                     [] { QCoreApplication::exit(kLoopStillRunning); });
    watchdog.start(kWatchdogMs);
    return QApplication::exec();
}

QImage AppFixture::ShownOnScreen(const QWidget& widget) {
    // The widget's rectangle in window coordinates, cut to the window, so a widget that sticks out
    // grabs only the part shown.
    const QRect visible =
        QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()) & widget.window()->rect();
    return widget.screen()
        ->grabWindow(widget.window()->winId(), visible.x(), visible.y(), visible.width(),
                     visible.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

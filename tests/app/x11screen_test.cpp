// What an X server shows of the game: this program starts a virtual X server of its own (Xvfb)
// and reads the view's window back from it. Without Xvfb the tests fail, since a skip
// would read as a pass; MUNCHY_SKIP_X11=1 asks to skip them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/shell/mainframe.h"
#include "app/view/bigpond.h"
#include "app/view/plopperview.h"
#include "appfixture.h"
#include "board/gameboard.h"

namespace {

enum class Screen { kXvfb, kNone, kSkipAsked };
Screen g_screen = Screen::kNone;
int g_nXErrors = 0;

class X11ScreenTest : public AppFixture {
protected:
    void SetUp() override {
        if (g_screen == Screen::kSkipAsked) {
            GTEST_SKIP() << "MUNCHY_SKIP_X11=1 skips what an X server shows";
        }
        ASSERT_TRUE(g_screen == Screen::kXvfb)
            << "no X server to show the game on: Xvfb did not start (install it, or set "
               "MUNCHY_SKIP_X11=1 to skip these tests)";
        m_nXErrorsBefore = g_nXErrors;
        Start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&View()));
        PassIntro();
    }
    void TearDown() override {
        EXPECT_EQ(g_nXErrors, m_nXErrorsBefore) << "the X server refused a request";
    }

    CPlopperView& View() { return m_pApp->View(); }
    // What the screen should show: the pond, scaled when it is big.
    QImage Expected() {
        const QImage pond = View().Picture().convertToFormat(QImage::Format_RGB32);
        if (!View().IsBigPond()) {
            return pond;
        }
        QImage picture(View().size(), QImage::Format_RGB32);
        QPainter painter(&picture);
        CBigPond(pond.size(), View().size()).Paint(painter, pond, picture.rect());
        return picture;
    }
    // A big pond's edge rows, partly covered, are rounded one way when a part of the view is
    // painted and another when all of it is; inside them, every pixel is compared.
    QRect Compared() {
        if (!View().IsBigPond()) {
            return View().rect();
        }
        const QRectF target =
            CBigPond(QSize(CPlopperView::kWidth, CPlopperView::kHeight), View().size()).Target();
        return target.adjusted(1, 1, -1, -1).toRect();
    }
    void ExpectShown(const char* after) {
        // Whatever the server still has to read is read before it answers.
        QApplication::processEvents();
        ASSERT_EQ(ShownOnScreen(View()).copy(Compared()), Expected().copy(Compared()))
            << "after " << after;
    }

    int m_nXErrorsBefore = 0;
};

// Frames send only what changed, so a picture that changed where nothing was sent would leave
// the screen behind. Resizes, clicks, tongues, a level end and the next intro are played through.
TEST_F(X11ScreenTest, TheScreenAlwaysShowsTheWholePicture) {
    ExpectShown("the intro");
    const int nLevel = Board().m_nLevel;
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        ExpectShown("a frame");
    }
    // The view keeps its place in a resized window.
    for (int resize = 0; resize < 4; ++resize) {
        m_pApp->MainFrame().resize(m_pApp->MainFrame().size() - QSize(16, 8));
        QApplication::processEvents();
        Frame();
        ExpectShown("a resize");
    }
    ASSERT_TRUE(ClickBugOf({Board().m_nSelDidu}, false));
    ExpectShown("a wrong bug");
    while (Board().m_nLevel == nLevel && EatOneBug()) {
        ExpectShown("a bug eaten");
        Frame();
        ExpectShown("a frame");
    }
    ASSERT_NE(Board().m_nLevel, nLevel);
    PassIntro();
    Frame();
    ExpectShown("the next level's first frame");
}

TEST_F(X11ScreenTest, ABigPondShowsThePondScaledAndBack) {
    for (const bool bBig : {true, false, true}) {
        View().SetBigPond(bBig);
        QApplication::processEvents();
        for (int frame = 0; frame < 5; ++frame) {
            Frame();
            ExpectShown(bBig ? "a big pond's frame" : "a small pond's frame");
        }
    }
}

// A close that comes while a menu is open (a close remembered during a level screen fires
// just so) must still end the program: on X11 the open menu counts as a window of its own.
TEST_F(X11ScreenTest, ACloseWithAMenuOpenEndsTheProgram) {
    CMainFrame& window = m_pApp->MainFrame();
    QMenu* file = window.menuBar()->actions().front()->menu();
    QTimer::singleShot(0, [&] {
        file->popup(window.mapToGlobal(QPoint(0, 0)));
        QTimer::singleShot(200, [&] { window.close(); });
    });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(-1); });
    EXPECT_EQ(QApplication::exec(), 0);
    file->hide();
}

// The server keeps nothing of a covered window; the view sends its picture again.
TEST_F(X11ScreenTest, AnUncoveredViewShowsThePondAgain) {
    Frame();
    QWidget cover;
    cover.setGeometry(m_pApp->MainFrame().geometry());
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    cover.hide();
    QTest::qWait(50);
    ExpectShown("the cover went");
}

// Starts Xvfb on a free display and returns its process, or 0 when there is none.
pid_t StartXvfb() {
    int fds[2];
    if (pipe(fds) != 0) {
        return 0;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        // The server ends with this program, even one that crashed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string display;
    char c = 0;
    while (pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
        display += c;
    }
    close(fds[0]);
    if (display.empty()) {
        return 0;
    }
    setenv("DISPLAY", (":" + display).c_str(), 1);
    return pid;
}

void CountXErrors(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.contains("XCB error")) {
        ++g_nXErrors;
    }
    if (type != QtDebugMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    const bool bSkipAsked = qEnvironmentVariable("MUNCHY_SKIP_X11") == "1";
    const pid_t server = bSkipAsked ? 0 : StartXvfb();
    g_screen = bSkipAsked ? Screen::kSkipAsked : server > 0 ? Screen::kXvfb : Screen::kNone;
    int nResult = 0;
    {
        qputenv("QT_QPA_PLATFORM", server > 0 ? "xcb" : "offscreen");
        qInstallMessageHandler(CountXErrors);
        QApplication app(argc, argv);
        nResult = RUN_ALL_TESTS();
    }
    if (server > 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
    return nResult;
}

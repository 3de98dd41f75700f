// The game moved between two screens of different pixel ratios while it plays. This program
// sets up the two screens itself, side by side on the offscreen platform, the second at twice
// the pixels per point.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryFile>
#include <QWindow>

#include "app/view/plopperview.h"
#include "appfixture.h"
#include "board/gameboard.h"

namespace {

constexpr const char* kTwoScreens = R"({"screens": [
    {"name": "plain", "x": 0, "y": 0, "width": 1280, "height": 1024,
     "logicalDpi": 96, "logicalBaseDpi": 96},
    {"name": "sharp", "x": 1280, "y": 0, "width": 2560, "height": 2048,
     "logicalDpi": 192, "logicalBaseDpi": 96}]})";

class ScreensTest : public AppFixture {
protected:
    CPlopperView& View() { return m_pApp->View(); }
    void MoveTo(QScreen* screen) {
        View().window()->windowHandle()->setScreen(screen);
        QApplication::processEvents();
        Frame();
    }
};

TEST_F(ScreensTest, APondMovedToAScreenOfAnotherPixelRatioIsDrawnAndShownAtItsScale) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    ASSERT_EQ(screens[1]->devicePixelRatio(), 2.0);
    Start();
    PassIntro();
    for (const int nScreen : {1, 0, 1}) {
        MoveTo(screens[nScreen]);
        const int k = nScreen + 1;
        ASSERT_EQ(View().devicePixelRatioF(), k);
        EXPECT_EQ(View().Scale(), k);
        const QImage picture = View().Picture();
        EXPECT_EQ(picture.size(), QSize(640, 422) * k);
        // Shown pixel for pixel: every part of the pond in its place, none filtered.
        const QImage shown = View().grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), picture.size());
        EXPECT_TRUE(shown == picture.convertToFormat(QImage::Format_RGB32)) << "on screen " << k;
        const int nEaten = Board().m_nBugsToEat;
        ASSERT_TRUE(EatOneBug()) << "a click reaches the bug it aims at, on screen " << k;
        EXPECT_LT(Board().m_nBugsToEat, nEaten);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryFile config;
    if (!config.open() || config.write(kTwoScreens) < 0 || !config.flush()) {
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toUtf8());
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

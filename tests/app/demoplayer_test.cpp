// The demo player plays whole games through the real window, as `--demo` does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/demo/demoplayer.h"
#include "app/shell/mainframe.h"
#include "app/view/plopperview.h"
#include "appfixture.h"
#include "board/gameboard.h"
#include "platform/services/clock.h"

namespace {

// Level screens at 40 times the real pace: still a few pump passes a clock second, which the
// screenshots of the level screens are timed on.
constexpr int kClockSpeed = 40;
// A demo game takes a few hundred moves; a demo that cannot land its clicks never ends.
constexpr int kMaxMoves = 3000;

const std::vector<std::string> kEveryShot = {
    "1-credits.png",   "2-intro.png",    "3-play.png",        "4-tongue.png", "5-score.png",
    "6-promotion.png", "7-demotion.png", "8-just-missed.png", "9-end.png",
};

class DemoTest : public AppFixture {
protected:
    ~DemoTest() override { SetClockSource({}); }

    // One demo game with its own Extras, and the screenshots it saved in name order. The demo's
    // moves and the view's frames run at the pace of their timers, a frame and a half a move,
    // without waiting for them; `onLevel` runs whenever the level changes.
    std::vector<std::string> PlayDemo(const ExtraSwitches& extras,
                                      const std::function<void(int)>& onLevel = {}) {
        InstallDemoClock(kClockSpeed);
        m_pApp = std::make_unique<CPlopperApp>(extras);
        EXPECT_TRUE(m_pApp->InitInstance());
        bool bFinished = false;
        CDemoPlayer player(*m_pApp, 7, [&bFinished] { bFinished = true; });
        player.Start();
        int nLevel = Board().m_nLevel;
        for (int nMove = 0; !bFinished && nMove < kMaxMoves; ++nMove) {
            player.Move();
            Frame();
            if (nMove % 2 == 1) {
                Frame();
            }
            if (Board().m_nLevel != nLevel && onLevel) {
                nLevel = Board().m_nLevel;
                onLevel(nLevel);
            }
        }
        EXPECT_TRUE(bFinished) << "the demo got stuck on level " << Board().m_nLevel
                               << " with score " << Board().m_nScore;
        std::vector<std::string> shots = player.Shots();
        for (const std::string& shot : shots) {
            EXPECT_TRUE(std::filesystem::is_regular_file(shot)) << shot;
        }
        // A short first level can end before the play shot is taken.
        std::sort(shots.begin(), shots.end());
        return shots;
    }
};

// The player's own switches say Big Pond and Fair Deal; the demo plays with everything off
// and leaves the switches as they were.
TEST_F(DemoTest, AWholeGameShowsEveryMomentWithItsOwnExtras) {
    {
        QSettings settings;
        settings.setValue("Extras/BigPond", true);
        settings.setValue("Extras/FairDeal", true);
    }
    bool bExtrasOff = false;
    const std::vector<std::string> shots = PlayDemo({}, [this, &bExtrasOff](int) {
        bExtrasOff = !m_pApp->View().IsBigPond() && Board().m_bFairDeal == 0;
    });
    EXPECT_EQ(shots, kEveryShot);
    EXPECT_TRUE(bExtrasOff);
    QSettings settings;
    EXPECT_EQ(settings.value("Extras/BigPond").toString(), "true");
    EXPECT_EQ(settings.value("Extras/FairDeal").toString(), "true");
}

// With Big Pond on, the demo's clicks land where the pond shows at every window size: the pond
// larger or smaller than its own size, with black above it or beside it.
TEST_F(DemoTest, AWholeGameWithBigPondAndFairDealLandsItsClicksAtEveryWindowSize) {
    const QSize sizes[] = {{800, 600}, {500, 360}, {1200, 500}, {600, 800}};
    const std::vector<std::string> shots =
        PlayDemo({.bBigPond = true, .bFairDeal = true}, [this, &sizes](int nLevel) {
            CMainFrame& window = m_pApp->MainFrame();
            window.showNormal();
            window.resize(sizes[static_cast<std::size_t>(nLevel) % std::size(sizes)]);
            QApplication::processEvents();
            ASSERT_TRUE(m_pApp->View().IsBigPond());
            ASSERT_EQ(m_pApp->View().size(), m_pApp->View().parentWidget()->size());
        });
    EXPECT_EQ(shots, kEveryShot);
}

}  // namespace

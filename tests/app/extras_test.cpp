// The Extras menu: Big Pond, Equation Ranges, Fair Deal and My Mistakes in the running game.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <memory>
#include <utility>

#include "app/document/eqnrangesdlg.h"
#include "app/document/mistakesdlg.h"
#include "app/document/plopperdoc.h"
#include "app/document/soundsdlg.h"
#include "app/shell/commandids.h"
#include "app/shell/mainframe.h"
#include "app/view/bigpond.h"
#include "app/view/plopperview.h"
#include "appfixture.h"
#include "board/fairdeal.h"
#include "board/gameboard.h"
#include "sound/soundplayer.h"

namespace {

// File the equation ranges are written to; tests check its length and that switching Extras leaves
// it byte for byte unchanged.
constexpr const char* kSettingsFile = "mfalggen.plp";

class ExtrasTest : public AppFixture {
protected:
    // Every test begins with a level in play and the intro passed, so menu actions act on a
    // running game.
    void SetUp() override {
        Start();
        PassIntro();
        // Handles pending window events, so sizes and menus are settled before a test inspects
        // them.
        QApplication::processEvents();
    }
    CMainFrame& Window() { return m_pApp->MainFrame(); }
    CPlopperView& View() { return m_pApp->View(); }
    // The old app is destroyed before the new one starts, so the new start reads only what is
    // stored.
    void Restart() {
        m_pApp.reset();
        Start();
        PassIntro();
    }
    // Treats bugs later in m_pBugs as lying above nBug, and is true when any active one of them
    // contains pt, where a click would land on that bug instead.
    bool CoveredAbove(int nBug, CPoint pt) {
        for (int i = nBug + 1; i < Board().m_nBugs; ++i) {
            const CLabelSprite& above = *Board().m_pBugs[static_cast<std::size_t>(i)];
            if (above.m_bActive && above.HitTest(pt.x, pt.y)) {
                return true;
            }
        }
        return false;
    }
    // A click at the point of the window that shows pond point pt.
    void ClickOnScreen(CPoint pt) {
        const CBigPond pond(QSize(CPlopperView::kWidth, CPlopperView::kHeight), View().size());
        // The pixel's centre, half a pixel in, is scaled and moved to the target's corner. At
        // scale 2 with the target at (0, 89), pond point (10, 20) goes to (21, 41) plus (0, 89),
        // which is (21, 130).
        const QPointF at = pond.Target().topLeft() + QPointF(pt.x + 0.5, pt.y + 0.5) * pond.Scale();
        QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    }
};

TEST_F(ExtrasTest, TheMenuSitsBetweenOptionsAndHelpWithOnlyBigPondOnAtFirst) {
    // The app is gone before the key is removed, so the start below reads a store without it.
    m_pApp.reset();
    QSettings().remove("Extras/BigPond");
    Start();
    const QList<QAction*> menus = Window().menuBar()->actions();
    // Five top menus, with Extras fourth, at index 3.
    ASSERT_EQ(menus.size(), 5);
    ASSERT_EQ(menus[3]->text(), "E&xtras");
    QStringList items;
    for (const QAction* action : menus[3]->menu()->actions()) {
        items << action->text();
    }
    // The empty text stands for an entry with no text, between Progress and Language.
    EXPECT_EQ(items, QStringList({"&Big Pond", "Equation &Ranges...", "&Fair Deal",
                                  "My &Mistakes...", "Learning &Help", "&Calm Pond", "&Player...",
                                  "Pr&ogress...", "", "&Language"}));
    EXPECT_TRUE(Window().Action(ID_EXTRAS_BIG_POND)->isCheckable());
    EXPECT_TRUE(Window().Action(ID_EXTRAS_BIG_POND)->isChecked());
    EXPECT_FALSE(Window().Action(ID_EXTRAS_FAIR_DEAL)->isChecked());
    EXPECT_TRUE(View().IsBigPond());
    EXPECT_EQ(View().size(), View().parentWidget()->size());
    EXPECT_EQ(Board().m_bFairDeal, 0);
    for (const int nId : {ID_EXTRAS_LEARNING_HELP, ID_EXTRAS_CALM_POND}) {
        EXPECT_TRUE(Window().Action(nId)->isCheckable());
        EXPECT_FALSE(Window().Action(nId)->isChecked());
    }
    EXPECT_EQ(Board().m_bLearningHelp, 0);
    EXPECT_EQ(Board().m_bCalmPond, 0);
}

// The switches come back on the next start; the data files never hear of them.
TEST_F(ExtrasTest, SwitchesAreRememberedInTheSettingsStoreOnly) {
    // Both data files are read before any switch flips, so they can be shown byte-identical after
    // the restart.
    const Bytes stateBefore = ReadBytes(CPlopperDoc::kStateFile);
    const Bytes settingsBefore = ReadBytes(kSettingsFile);
    Window().Action(ID_EXTRAS_BIG_POND)->trigger();
    Window().Action(ID_EXTRAS_FAIR_DEAL)->trigger();
    EXPECT_TRUE(View().IsBigPond());
    EXPECT_EQ(View().size(), View().parentWidget()->size());
    Restart();
    EXPECT_TRUE(View().IsBigPond());
    EXPECT_TRUE(Window().Action(ID_EXTRAS_BIG_POND)->isChecked());
    EXPECT_EQ(Board().m_bFairDeal, 1);
    EXPECT_TRUE(Window().Action(ID_EXTRAS_FAIR_DEAL)->isChecked());
    // With Fair Deal remembered, the deal made at start already passes the fair-deal check.
    EXPECT_TRUE(CheckFairDeal(Board()).Fair());
    EXPECT_EQ(ReadBytes(CPlopperDoc::kStateFile), stateBefore);
    EXPECT_EQ(ReadBytes(kSettingsFile), settingsBefore);

    Window().Action(ID_EXTRAS_BIG_POND)->trigger();
    EXPECT_FALSE(View().IsBigPond());
    // With Big Pond off, the view goes back to the pond's own 640 by 422 instead of filling its
    // parent.
    EXPECT_EQ(View().size(), QSize(640, 422));
}

// The demo runs with switches of its own: the player's choices neither change it nor are
// changed by it, whatever a watcher flips in its menu.
TEST_F(ExtrasTest, ARunWithSwitchesOfItsOwnNeitherReadsNorChangesTheStore) {
    // Destroyed first, so when the run starts the store holds only the values written below.
    m_pApp.reset();
    const auto stored = [] {
        QSettings settings;
        return std::pair(settings.value("Extras/BigPond").toString(),
                         settings.value("Extras/FairDeal").toString());
    };
    {
        QSettings settings;
        settings.setValue("Extras/BigPond", true);
        settings.setValue("Extras/FairDeal", false);
    }
    // The switches given to the constructor win over the store, which says the reverse of both.
    m_pApp = std::make_unique<CPlopperApp>(ExtraSwitches{.bBigPond = false, .bFairDeal = true});
    EXPECT_FALSE(View().IsBigPond());
    EXPECT_EQ(Board().m_bFairDeal, 1);
    // Each switch flips twice and so ends where it began; the store check afterwards shows that no
    // flip was written to it.
    for (int i = 0; i < 2; ++i) {
        Window().Action(ID_EXTRAS_BIG_POND)->trigger();
        Window().Action(ID_EXTRAS_FAIR_DEAL)->trigger();
    }
    EXPECT_FALSE(View().IsBigPond());
    EXPECT_EQ(Board().m_bFairDeal, 1);
    EXPECT_EQ(stored(), std::pair(QString("true"), QString("false")));
}

// Each switch reaches the board at once and again at the next start.
TEST_F(ExtrasTest, LearningHelpAndCalmPondAreAppliedAndRemembered) {
    // Each case holds the command, a pointer to the board member it sets and its settings key, so
    // one loop checks both switches.
    const struct {
        int nId;
        int CGameBoard::*pSwitch;
        const char* key;
    } cases[] = {{ID_EXTRAS_LEARNING_HELP, &CGameBoard::m_bLearningHelp, "Extras/LearningHelp"},
                 {ID_EXTRAS_CALM_POND, &CGameBoard::m_bCalmPond, "Extras/CalmPond"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Window().Action(c.nId)->trigger();
        EXPECT_EQ(Board().*c.pSwitch, 1);
        EXPECT_TRUE(Window().Action(c.nId)->isChecked());
        EXPECT_EQ(QSettings().value(c.key).toString(), "true");
        // A restart after each flip shows that the board's value came back from the store.
        Restart();
        EXPECT_EQ(Board().*c.pSwitch, 1);
        EXPECT_TRUE(Window().Action(c.nId)->isChecked());
        Window().Action(c.nId)->trigger();
        EXPECT_EQ(Board().*c.pSwitch, 0);
        Restart();
        EXPECT_EQ(Board().*c.pSwitch, 0);
    }
}

// The Sounds choice comes back on the next start; the data files never hear of it.
TEST_F(ExtrasTest, TheSoundsChoiceIsRememberedInTheSettingsStore) {
    const Bytes stateBefore = ReadBytes(CPlopperDoc::kStateFile);
    for (const int bOn : {0, 1}) {
        // The scripted dialog answers OK with sound set to bOn.
        m_host.m_script.push_back([bOn](CDialog& dialog) {
            static_cast<CSoundsDlg&>(dialog).m_bSoundOn = bOn;
            return IDOK;
        });
        Window().Action(ID_OPTIONS_SOUNDS)->trigger();
        // Set to the opposite before the restart, so the check passes only when the start reads
        // the stored choice.
        g_bSoundOn = 1 - bOn;
        Restart();
        EXPECT_EQ(g_bSoundOn, bOn);
    }
    EXPECT_EQ(ReadBytes(CPlopperDoc::kStateFile), stateBefore);
}

TEST_F(ExtrasTest, ADamagedSettingsStoreReadsAsTheDefaults) {
    m_pApp.reset();
    {
        QSettings settings;
        // Values of the wrong kind under each key must read as the defaults: sounds on, Big Pond
        // on and Fair Deal off.
        settings.setValue("Extras/BigPond", "\x01garbage");
        settings.setValue("Extras/FairDeal", QStringList{"1", "2"});
        settings.setValue("Options/Sounds", "\x01garbage");
    }
    // Cleared first, so the check shows that the start turned it on.
    g_bSoundOn = 0;
    Start();
    EXPECT_EQ(g_bSoundOn, 1) << "sounds are on unless the store says off";
    EXPECT_TRUE(View().IsBigPond());
    EXPECT_EQ(Board().m_bFairDeal, 0);
}

// On a full-HD window the pond shows 2.56 times as big: a click on any bug's edge pixel, shown
// there, is the click on that pixel of the pond.
TEST_F(ExtrasTest, ABigPondTakesClicksWhereThePondShowsThem) {
    Window().Action(ID_EXTRAS_BIG_POND)->trigger();
    Window().showNormal();
    Window().resize(1920, 1080);
    QApplication::processEvents();
    // Guards that the window is large enough for a scale above 1.5 before any click is tried.
    ASSERT_GT(CBigPond(QSize(640, 422), View().size()).Scale(), 1.5);
    Frame();
    EXPECT_EQ(View().Scale(), 2) << "drawn at the largest whole scale that fits";
    // Whole scale 2 draws the 640 by 422 pond into 1280 by 844.
    EXPECT_EQ(View().Picture().size(), QSize(1280, 844));
    const int nBefore = Board().m_nBugsToEat;
    const int nFrog = Board().m_nSelDidu;
    // For up to 400 frames, the first selected-frog bug with a clickable left-edge point is
    // clicked, until one bug fewer is left to eat.
    for (int frame = 0; frame < 400 && Board().m_nBugsToEat == nBefore; ++frame) {
        for (const int nBug : BugsOf(nFrog, true)) {
            const CRect rc = Board().m_pBugs[static_cast<std::size_t>(nBug)]->m_rcSprite;
            const CPoint edge(rc.left, (rc.top + rc.bottom) / 2);  // its left edge line
            // The point must be on the pond, above row 362, and not under a later bug.
            if (edge.x >= 0 && edge.y >= 0 && edge.y < 362 && !CoveredAbove(nBug, edge)) {
                ClickOnScreen(edge);
                break;
            }
        }
        Frame();
    }
    EXPECT_EQ(Board().m_nBugsToEat, nBefore - 1);
    const int nScore = Board().m_nScore;
    // At scale 1080/422, about 2.56, the pond is about 1638 wide and leaves about 282 pixels of
    // black beside it, so x = 3 misses the pond.
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 540));  // the black
    EXPECT_EQ(Board().m_nScore, nScore);
}

// A window shrunk to a pixel or grown to 8K keeps the pond going and takes clicks.
TEST_F(ExtrasTest, ABigPondSurvivesTinyAndHugeWindows) {
    Window().Action(ID_EXTRAS_BIG_POND)->trigger();
    Window().showNormal();
    // At each size a frame, a click at the corner and a repaint must run, and the view must still
    // fill its parent.
    for (const QSize size : {QSize(1, 1), QSize(7680, 4320), QSize(1280, 800)}) {
        Window().resize(size);
        QApplication::processEvents();
        Frame();
        QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
        View().repaint();
        EXPECT_EQ(View().size(), View().parentWidget()->size()) << size.width();
    }
    // At 1280 by 800 the height allows a scale of only 800/422, about 1.9, so the whole scale
    // falls to 1 and the picture is the pond's own size.
    EXPECT_EQ(View().Picture().size(), QSize(640, 422));
}

// Accepted ranges are written to the settings file's 170 bytes and dealt at once.
TEST_F(ExtrasTest, EquationRangesAreStoredAndDealtAtOnce) {
    // Only addition, with a first term of 5 and an added term from 10 to 30.
    m_host.m_script.push_back([](CDialog& dialog) {
        CEqnGen& gen = dynamic_cast<CEqnRangesDlg&>(dialog).m_gen;
        EXPECT_EQ(gen.m_nFirstMax, 9);
        gen.m_bUseSub = gen.m_bUseMul = gen.m_bUseDiv = 0;
        gen.m_nFirstMin = gen.m_nFirstMax = 5;
        gen.m_nAddMin = 10;
        gen.m_nAddMax = 30;
        return IDOK;
    });
    Window().Action(ID_EXTRAS_EQUATION_RANGES)->trigger();
    const Bytes file = ReadBytes(kSettingsFile);
    ASSERT_EQ(file.size(), 170u);
    for (int i = 0; i < Board().m_nBugs; ++i) {
        const CLabelSprite& bug = *Board().m_pBugs[static_cast<std::size_t>(i)];
        // The bounds follow from the ranges: 5 + 10 = 15 and 5 + 30 = 35.
        EXPECT_EQ(bug.m_nValue >= 15 && bug.m_nValue <= 35, true) << bug.m_strLabel;
        EXPECT_NE(bug.m_strLabel.find('+'), std::string::npos) << bug.m_strLabel;
    }
    CEqnGen reread;
    // A fresh generator gets the written ranges back from the file.
    reread.UpdateSettingsFile(1);
    EXPECT_EQ(reread.m_nAddMax, 30);
    EXPECT_EQ(reread.m_bUseSub, 0);

    // Cancel leaves the file byte for byte as the accepted dialog wrote it.
    m_host.m_script.push_back([](CDialog&) { return IDCANCEL; });
    Window().Action(ID_EXTRAS_EQUATION_RANGES)->trigger();
    EXPECT_EQ(ReadBytes(kSettingsFile), file);
}

TEST_F(ExtrasTest, MyMistakesShowsThisGamesWrongBugsAndANewGameClearsThem) {
    // One click on a bug of another frog's number records one mistake.
    ASSERT_TRUE(ClickBugOf({Board().m_nSelDidu}, false));
    std::vector<Mistake> shown;
    const auto look = [&shown](CDialog& dialog) {
        shown = dynamic_cast<CMistakesDlg&>(dialog).m_mistakes;
        return IDOK;
    };
    m_host.m_script.push_back(look);
    Window().Action(ID_EXTRAS_MISTAKES)->trigger();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].nLevel, 1);
    EXPECT_NE(shown[0].nTrueValue, shown[0].nFrogNumber);
    EXPECT_EQ(shown[0].cVariable, Board().m_cVariable);

    // A new game empties the list.
    m_pApp->OnFileNew();
    m_host.m_script.push_back(look);
    Window().Action(ID_EXTRAS_MISTAKES)->trigger();
    EXPECT_TRUE(shown.empty());
}

}  // namespace

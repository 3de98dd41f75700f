// The level end: the drawing-rate count and the bug bonus base, the tally, the tadpole
// message paced by the count, the promotion rule and the end of a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "board/gameboard.h"
#include "board/globals.h"
#include "equations/random.h"
#include "flowrecorder.h"
#include "support/randomstate.h"
#include "support/scopedvalue.h"
#include "support/scripteddialoghost.h"

namespace {

// The three 64-pixel ball pictures sit 140 pixels apart on one row. The tests find their draws by
// exact rectangle, so these must match what ShowLevelScore draws to the pixel.
constexpr CRect kAccuracyPicture(145, 176, 209, 240);
constexpr CRect kTimePicture(285, 176, 349, 240);
constexpr CRect kTotalPicture(425, 176, 489, 240);
// The time ball's value text shares the picture's top-left corner but is 6 pixels larger each way.
// TextsIn compares rectangles for equality, so any shift would leave the tally tests finding
// nothing.
constexpr CRect kTimeValue(285, 176, 355, 246);
constexpr CRect kTadpoleFrame(270, 342, 379, 402);
const std::string kPerfectText = "\n\nA PERFECT GAME!\n\nYou passed every Level!";
const std::string kCongratulation = "Congratulations! All your tadpoles are now frogs!";

// Each test starts from a fresh board dealt by SetUp. FinishedLevel then overwrites the counters
// with a finished level, and Run draws the level screen into the recording DC and audio.
class LevelEndTest : public ::testing::Test {
protected:
    // Seeding 777 before NewGame makes every deal in these tests repeat. Tests that loop over rows
    // call SetUp again to start each row from the same state.
    RandomStateGuard m_random;
    void SetUp() override {
        m_random.Seed(777);
        m_pBoard = std::make_unique<CGameBoard>();
        m_pBoard->NewGame();
        m_pBoard->SetupLevel(2, 2);
    }

    // A level of `nBugs` bugs, all eaten, `nWrong` of the clicks wrong, with no bonus left.
    void FinishedLevel(int nLevel, int nFrogs, int nBugs, int nWrong, int nTadpolesLeft) {
        CGameBoard& b = *m_pBoard;
        b.m_nLevel = nLevel;
        b.SetDiduCount(nFrogs);
        b.m_nBugs = nBugs;
        // No bugs left to eat marks the level as fully eaten.
        b.m_nBugsToEat = 0;
        // Net right is bugs minus wrong clicks; for example, 12 bugs with 4 wrong clicks gives 8.
        b.m_nNetRight = nBugs - nWrong;
        // Both bonuses start at 0, so there is no tally unless a test sets one.
        b.m_nBonus = 0;
        b.m_nAccuracyBonus = 0;
        b.m_nTadpolesLeft = nTadpolesLeft;
    }

    void Run() {
        // The log is cleared first, so it holds only this level screen's events, and a row never
        // sees an earlier row's texts or sounds.
        m_log.Clear();
        m_pBoard->ShowLevelScore(&m_dc);
    }

    // The n of "D: n", or -1.
    int ShownCount() const {
        for (const std::string& text : m_log.Texts()) {
            // Only the first text starting with "D: " is read; std::stoi parses the rest, so "D:
            // 57" gives 57.
            if (text.starts_with("D: ")) {
                return std::stoi(text.substr(3));
            }
        }
        return -1;
    }

    // Texts drawn after "D: n", the first one after the count.
    int AfterCount() const {
        // The index counts events of every kind, not only texts. The result is the event after the
        // count, which is why callers use AfterCount() - 1 for the count itself.
        for (int i = 0; i < static_cast<int>(m_log.Events().size()); ++i) {
            const FlowEvent& e = m_log.Events()[static_cast<std::size_t>(i)];
            if (e.kind == FlowEvent::Kind::kText && e.strText.starts_with("D: ")) {
                return i + 1;
            }
        }
        return -1;
    }
    std::vector<std::string> TextsIn(const CRect& rc, int from) const {
        // Texts drawn exactly in rc, in drawing order, from event index `from` on.
        std::vector<std::string> texts;
        for (std::size_t i = static_cast<std::size_t>(from); i < m_log.Events().size(); ++i) {
            const FlowEvent& e = m_log.Events()[i];
            if (e.kind == FlowEvent::Kind::kText && e.rc == rc) {
                texts.push_back(e.strText);
            }
        }
        return texts;
    }

    // m_log is given m_clock's address, and m_dc and m_audio are given m_log. Members are built in
    // declaration order, so this order must stay.
    FakeClock m_clock{1'700'000'000, 1};
    FlowLog m_log{&m_clock};
    RecordingDC m_dc{m_log};
    RecordingAudio m_audio{m_log};
    std::unique_ptr<CGameBoard> m_pBoard;
};

// At level 5 with 4 frogs and 12 bugs, 4 wrong clicks promote (level 6, 5 frogs), 5 to 8 wrong
// clicks stay, and 9 demote (level 4, 3 frogs). At level 1 nothing goes lower, though 3 frogs
// still drop to 2. Level 12 with 10 frogs climbs to 13 but keeps 10 frogs.
TEST_F(LevelEndTest, WrongClicksDecideUpStayOrDown) {
    struct Row {
        int nLevel, nFrogs, nWrong;
        int nLevelAfter, nFrogsAfter, nSound;
        const char* pszMessage;
    };
    const Row rows[] = {
        {1, 2, 0, 2, 3, 28, "YIPPEEEEEE!\nGet ready for Level 2 ..."},
        {5, 4, 4, 6, 5, 28, "YIPPEEEEEE!\nGet ready for Level 6 ..."},
        {5, 4, 5, 5, 4, 32, "ARGH!\nYou just missed Level 6..."},
        {5, 4, 8, 5, 4, 32, "ARGH!\nYou just missed Level 6..."},
        {5, 4, 9, 4, 3, 30, "OH NO!\nYou lost a level."},
        {1, 3, 7, 1, 2, 30, "OH NO!\nYou stay on level 1."},
        {1, 2, 5, 1, 2, 30, "OH NO!\nYou stay on level 1."},
        {12, 10, 10, 13, 10, 28, "YIPPEEEEEE!\nGet ready for Level 13 ..."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "level " << row.nLevel << ", " << row.nFrogs
                                        << " frogs, " << row.nWrong << " wrong");
        // Every row has 12 bugs and 5 tadpoles left, so the tadpole line is always drawn and the
        // outcome message must follow it.
        FinishedLevel(row.nLevel, row.nFrogs, 12, row.nWrong, 5);
        Run();
        EXPECT_EQ(m_pBoard->m_nLevel, row.nLevelAfter);
        EXPECT_EQ(m_pBoard->m_nFrogs, row.nFrogsAfter);
        // The whole level screen plays exactly one sound for these rows.
        EXPECT_EQ(m_log.Sounds(), std::vector<int>{row.nSound});
        const int nMessage = m_log.FindText(row.pszMessage);
        EXPECT_GT(nMessage, m_log.FindText("5 Tadpoles left..."));
        EXPECT_EQ(m_log.CountTexts(row.pszMessage), 1);
        EXPECT_EQ(m_pBoard->m_nBugsToEat, m_pBoard->m_nBugs) << "the next level is dealt";
        EXPECT_GT(m_pBoard->m_nBugs, 0);
    }
}

// Keeps what the board tells it, with the level the board was on when told.
struct ListenerLog : ILevelListener {
    // LevelFinished also records m_nBugsToEat at the moment it is called, so pBoard must be set
    // before Run.
    void GameStarted() override { ++nGamesStarted; }
    void LevelFinished(const LevelRecord& record) override {
        records.push_back(record);
        nBugsToEatWhenTold.push_back(pBoard->m_nBugsToEat);
    }
    const CGameBoard* pBoard = nullptr;
    int nGamesStarted = 0;
    std::vector<LevelRecord> records;
    std::vector<int> nBugsToEatWhenTold;
};

// At level 5 with 12 bugs, 4, 6 and 9 wrong clicks give the three outcomes. No tadpoles left ends
// the game even with no wrong click.
TEST_F(LevelEndTest, EveryLevelEndHandsOnItsRecordOnceBeforeTheNextLevelIsDealt) {
    struct Row {
        int nWrong, nTadpolesLeft;
        LevelOutcome outcome;
    };
    const Row rows[] = {
        {4, 5, LevelOutcome::kPromoted},
        {6, 5, LevelOutcome::kStayed},
        {9, 5, LevelOutcome::kDemoted},
        {0, 0, LevelOutcome::kGameOver},
    };
    CGameBoard& b = *m_pBoard;
    ListenerLog listener;
    listener.pBoard = &b;
    b.m_pLevelListener = &listener;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nWrong << " wrong, " << row.nTadpolesLeft);
        listener.records.clear();
        listener.nBugsToEatWhenTold.clear();
        b.m_Mistakes.Clear();
        // This mistake is recorded before m_nLevelFirstMistake is set to 1, so it belongs to an
        // earlier level. Only entries from index 1 on count as this level's.
        b.m_Mistakes.Record({5, "4+3", '\0', 7, 6});  // an earlier level's
        b.m_nLevelFirstMistake = 1;
        b.m_Mistakes.Record({5, "a+2", '3', 5, 4});
        FinishedLevel(5, 4, 12, row.nWrong, row.nTadpolesLeft);
        // Points are the score minus the level's start score, 300 - 180 = 120. Adding the 30 time
        // bonus and the 40 accuracy bonus gives the expected score of 370.
        b.m_nScore = 300;
        b.m_nLevelStartScore = 180;
        b.m_nLevelTenths = 457;
        b.m_nBonus = 30;
        b.m_nAccuracyBonus = 40;
        Run();
        ASSERT_EQ(listener.records.size(), 1u);
        const LevelRecord& r = listener.records[0];
        EXPECT_EQ(r.outcome, row.outcome);
        EXPECT_EQ(std::tie(r.nLevel, r.nFrogs, r.nBugs, r.nWrongClicks, r.nPlayTenths),
                  std::make_tuple(5, 4, 12, row.nWrong, 457));
        EXPECT_EQ(std::tie(r.nPoints, r.nTimeBonus, r.nAccuracyBonus, r.nScore),
                  std::make_tuple(120, 30, 40, 370));
        ASSERT_EQ(r.mistakes.size(), 1u) << "only this level's wrong bugs";
        EXPECT_EQ(r.mistakes[0].strEquation, "a+2");
        EXPECT_EQ(listener.nBugsToEatWhenTold[0], 0) << "told before the next level is dealt";
        // One equation for each of the 12 bugs.
        EXPECT_EQ(r.equations.size(), 12u);
    }
    // The listener is still attached, so a new game reports its start once.
    b.NewGame();
    EXPECT_EQ(listener.nGamesStarted, 1);
}

// A frame is a tenth of a second of play; a paused pond or one held by a box does not count.
TEST_F(LevelEndTest, TheLevelsPlayTimeCountsOnlyFramesInPlayAndStartsAgainWithEachLevel) {
    CGameBoard& b = *m_pBoard;
    // StartLevel resets the level's tenths. Only the five frames in play count; the paused frame
    // and the frame with g_bGameActive at 0 add nothing.
    b.StartLevel();
    for (int i = 0; i < 5; ++i) {
        b.DrawFrame(&m_dc);
    }
    b.m_bPaused = 1;
    b.DrawFrame(&m_dc);
    b.m_bPaused = 0;
    {
        // The ScopedValue puts g_bGameActive back at the end of the block, before the next
        // StartLevel.
        const ScopedValue held(g_bGameActive, 0);
        b.DrawFrame(&m_dc);
    }
    EXPECT_EQ(b.m_nLevelTenths, 5);
    b.StartLevel();
    EXPECT_EQ(b.m_nLevelTenths, 0);
}

TEST_F(LevelEndTest, TheTallyMovesTheTimeBonusInGrowingStepsAndAddsBothBonusesExactly) {
    FinishedLevel(3, 4, 10, 0, 5);
    m_pBoard->m_nBonus = 30;
    m_pBoard->m_nAccuracyBonus = 40;
    m_pBoard->m_nScore = 100;
    Run();
    // The score is 100 + 30 + 40 = 170: both bonuses are added whole, however the tally steps.
    EXPECT_EQ(m_pBoard->m_nScore, 170);
    // Starting after the count skips the value drawn with the screen itself.
    const int nFrom = AfterCount();
    ASSERT_GT(nFrom, 0);
    std::vector<std::string> expected;
    for (int n = 29; n >= 20; --n) {
        expected.push_back(std::to_string(n));  // ten steps of 1
    }
    for (int n = 18; n >= 2; n -= 2) {
        expected.push_back(std::to_string(n));  // nine steps of 2
    }
    expected.insert(expected.end(), {"1", "0"});  // single points once no larger than the step
    expected.resize(40, "0");                     // the accuracy bonus takes 40 passes
    EXPECT_EQ(TextsIn(kTimeValue, nFrom), expected);
}

TEST_F(LevelEndTest, WithNoBonusThereIsNoTallyAndNoExtraSecond) {
    // SetUp runs again, so each call measures a fresh board. The result is the difference in
    // nClockReadings between the count event and the tadpole text.
    const auto readingsFromCountToTadpoles = [&](int nTimeBonus) {
        SetUp();
        FinishedLevel(3, 4, 10, 0, 5);
        m_pBoard->m_nBonus = nTimeBonus;
        Run();
        const auto& events = m_log.Events();
        const int nCount = AfterCount() - 1;
        const int nTadpoles = m_log.FindText("5 Tadpoles left...");
        EXPECT_GT(nTadpoles, nCount);
        return events[static_cast<std::size_t>(nTadpoles)].nClockReadings -
               events[static_cast<std::size_t>(nCount)].nClockReadings;
    };
    const int nWithoutBonus = readingsFromCountToTadpoles(0);
    // These checks read the log of the bonus-0 run, so they must stay before the second call,
    // which clears the log.
    EXPECT_TRUE(TextsIn(kTimeValue, AfterCount()).empty()) << "no tally pass";
    // This is the total ball's value rectangle, 6 pixels larger than its picture, just as
    // kTimeValue is for the time ball.
    EXPECT_EQ(TextsIn(CRect(425, 176, 495, 246), AfterCount()), std::vector<std::string>{})
        << "the total ball keeps showing the count";
    // One more one-second wait: the reading that starts it and the one that ends it.
    EXPECT_EQ(readingsFromCountToTadpoles(1) - nWithoutBonus, 2);
}

TEST_F(LevelEndTest, TheDrawingPassesPaceTheTadpoleAndLeaveTheBugBonusBase) {
    for (const int nReadingsPerSecond : {1, 25, 400}) {
        SCOPED_TRACE(testing::Message() << nReadingsPerSecond << " readings a second");
        // The same level is run with 1, 25 and 400 readings a second; the count must follow the
        // passes at every speed.
        FakeClock clock(1'700'000'000, 1, nReadingsPerSecond);
        FinishedLevel(3, 4, 10, 0, 5);
        Run();
        // Each ball picture is drawn once with the screen and once before the count.
        const int nPasses = m_log.CountDraws(kAccuracyPicture) + m_log.CountDraws(kTimePicture) +
                            m_log.CountDraws(kTotalPicture) - 6;
        EXPECT_EQ(ShownCount(), nPasses);
        EXPECT_GE(nPasses, 3 * (nReadingsPerSecond - 1));
        EXPECT_EQ(m_pBoard->m_nBugBonusBase, 0);
        // The tadpole: a third of the count, then a seventh of it on each of 20 steps.
        const float c = static_cast<float>(nPasses);
        // Worked example: with 3 passes, ceil(3 × 0.333333343) is 1 and ceil(3 × 0.142857149) is
        // 1, so the tadpole frame is drawn 1 + 20 = 21 times.
        const int nDraws = static_cast<int>(std::ceil(c * 0.333333343f)) +
                           20 * static_cast<int>(std::ceil(c * 0.142857149f));
        EXPECT_EQ(m_log.CountDraws(kTadpoleFrame), nDraws);
    }
}

TEST_F(LevelEndTest, TheTadpoleTextBlinksOnFourStepsAndCountsOneTadpoleInTheSingular) {
    const std::pair<int, const char*> rows[] = {
        {1, "1 Tadpole left..."}, {2, "2 Tadpoles left..."}, {18, "18 Tadpoles left..."}};
    for (const auto& [nLeft, pszText] : rows) {
        FinishedLevel(3, 4, 10, 0, nLeft);
        Run();
        EXPECT_EQ(m_log.CountTexts(pszText), 5) << "once, then at steps 0, 5, 10 and 15";
    }
}

// The level title comes first, then each ball's value is drawn before its label.
TEST_F(LevelEndTest, TheScreenShowsTheLevelAndTheThreeBallsWithTheirLabels) {
    FinishedLevel(7, 4, 10, 0, 5);
    m_pBoard->m_nAccuracyBonus = 12;
    m_pBoard->m_nBonus = 340;
    m_pBoard->m_nScore = 1234;
    Run();
    const std::vector<std::string> texts = m_log.Texts();
    ASSERT_GE(texts.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 7),
              (std::vector<std::string>{"Level 7 Score:", "12", "Accuracy Bonus:", "340",
                                        "Time Bonus:", "1234", "Total Score:"}));
}

TEST_F(LevelEndTest, TheLastTurnCongratulatesAndEndsTheGameWithoutANextLevel) {
    struct Row {
        int nLevel;
        bool bPerfect;
    };
    // Both levels 18 and 19 end the game with no promotion decision, but only level 19 adds the
    // perfect-game text and four more sounds.
    for (const Row row : {Row{18, false}, Row{19, true}}) {
        SCOPED_TRACE(testing::Message() << "level " << row.nLevel);
        FinishedLevel(row.nLevel, 10, 10, 0, 0);
        Run();
        EXPECT_EQ(m_pBoard->m_bNewGamePending, 1);
        EXPECT_EQ(m_pBoard->m_nLevel, row.nLevel) << "no decision in the last turn";
        EXPECT_EQ(m_pBoard->m_nBugsToEat, 0) << "no next level";
        EXPECT_EQ(m_log.CountTexts(kCongratulation), 1);
        EXPECT_EQ(m_log.CountTexts(kPerfectText), row.bPerfect ? 1 : 0);
        const std::vector<int> sounds =
            row.bPerfect ? std::vector<int>{33, 33, 28, 28, 28} : std::vector<int>{33};
        EXPECT_EQ(m_log.Sounds(), sounds);
        if (row.bPerfect) {
            EXPECT_GT(m_log.FindText(kPerfectText), m_log.FindText(kCongratulation));
        }
    }
}

// The next level is dealt inside the level screen. When its ranges leave no fair deal, a box
// opened there would let the pond's frames run over the score screen, the new bugs fly and the
// bonus drain; the warning waits for the first frame after the screen, with the game held.
TEST_F(LevelEndTest, AFairDealWarningOpensAtTheNextFrameWithTheGameHeld) {
    // The host records each message box and runs m_whileMessageShown while a box is open.
    ScriptedDialogHost host;
    const ScopedValue<int> active(g_bGameActive, 1);
    CGameBoard& board = *m_pBoard;
    // With fair deal on, ranges of 10 to 20 for both terms leave no fair deal for the next level.
    board.m_EqnGen.m_nFirstMin = board.m_EqnGen.m_nAddMin = 10;
    board.m_EqnGen.m_nFirstMax = board.m_EqnGen.m_nAddMax = 20;
    board.m_bFairDeal = 1;
    FinishedLevel(1, 2, 3, 0, 5);
    Run();
    EXPECT_TRUE(host.m_messages.empty()) << "a box over the level screen";
    // A positive bonus is needed so that a drain behind the box would show up in the check below.
    ASSERT_GT(board.m_nBonus, 0);

    struct Held {
        int bActive, bQuiet, nBonus;
        float fBugX;
    };
    const Held before{1, 0, board.m_nBonus, board.m_pBugs[0]->m_fX};
    Held behind{};
    // Two frames are drawn while the box is open, and the state is sampled there, inside the box.
    host.m_whileMessageShown = [&] {
        board.DrawFrame(&m_dc);  // frames go on behind the box
        board.DrawFrame(&m_dc);
        behind = {g_bGameActive, board.m_bQuiet, board.m_nBonus, board.m_pBugs[0]->m_fX};
    };
    board.DrawFrame(&m_dc);
    ASSERT_EQ(host.m_messages.size(), 1u);
    // rfind with position 0 checks that the message starts with this text.
    EXPECT_EQ(host.m_messages[0].text.rfind("Fair Deal cannot", 0), 0u);
    EXPECT_EQ(behind.bActive, 0);
    EXPECT_EQ(behind.bQuiet, 1);
    EXPECT_EQ(behind.nBonus, before.nBonus) << "the bonus drained behind the box";
    EXPECT_EQ(behind.fBugX, before.fBugX) << "the bugs flew behind the box";
    // Once the box closes, the game is active again and no longer quiet.
    EXPECT_EQ(g_bGameActive, 1);
    EXPECT_EQ(board.m_bQuiet, 0);
    board.DrawFrame(&m_dc);
    EXPECT_EQ(host.m_messages.size(), 1u) << "said once";
}

// "D: n" is wider than the ball; the tallied score must not stand among its leftover ends.
TEST_F(LevelEndTest, TheTalliedTotalLeavesNothingOfTheCountBesideTheBall) {
    // At 4000 readings a second the count passes 10000, so "D: n" grows wider than the ball.
    FakeClock clock(1'700'000'000, 1, 4000);
    FinishedLevel(3, 4, 10, 0, 5);
    m_pBoard->m_nBonus = 30;
    Run();
    ASSERT_GE(ShownCount(), 10000);
    const CBitmap& picture = m_dc.Picture();
    // A 6-pixel strip right of the total ball must be black in its low 24 bits after the tally.
    for (int y = kTotalPicture.top; y < kTotalPicture.bottom; ++y) {
        for (int x = kTotalPicture.right; x < kTotalPicture.right + 6; ++x) {
            ASSERT_EQ(picture.Pixel(x, y) & 0xFFFFFFu, 0u) << x << ", " << y;
        }
    }
}

TEST_F(LevelEndTest, HugeBonusesAndScoresStayInRange) {
    // With 0 wrong clicks the level would be promoted past INT_MAX, and 100000 + 1000 added to
    // INT_MAX - 50 would overflow. The expected values show both staying at INT_MAX.
    FinishedLevel(INT_MAX, 10, 20, 0, 5);
    m_pBoard->m_nBonus = 100000;
    m_pBoard->m_nAccuracyBonus = 1000;
    m_pBoard->m_nScore = INT_MAX - 50;
    Run();
    EXPECT_EQ(m_pBoard->m_nScore, INT_MAX);
    EXPECT_EQ(m_pBoard->m_nLevel, INT_MAX);
}

}  // namespace

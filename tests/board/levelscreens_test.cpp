// The intro, the credits and the perfect-game screen: their texts, sounds and order, and
// animations paced by the count each takes first.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/gameboard.h"
#include "equations/random.h"
#include "flowrecorder.h"
#include "support/randomstate.h"

namespace {

// The credits' last line and every invitation must contain this text exactly, so one changed
// character fails three tests.
constexpr const char* kSite = "https://munchydidu.example.org";
// The frog before it moves: the pause before the first leap, leap 0 and the start of leap 1 all
// draw on exactly this rectangle.
constexpr CRect kFrogAtStart(0, 122, 130, 278);
constexpr CRect kFrogAtEnd(636, 122, 640, 278);  // the last frame of the last leap, clipped
constexpr CRect kIntroTadpole(270, 242, 379, 302);
// A draw on the whole window clears the frames before it, and each screen's text is drawn in this
// same rectangle.
constexpr CRect kWindow(0, 0, 640, 422);
// The perfect-game screen's closing text must equal one of these five.
const std::vector<std::string> kPraise = {"Fantastic!", "Great job!", "Superb!", "Excellent!",
                                          "Terrific!"};

// Splits at each newline, so the result always holds one entry more than the newlines: "a\n" gives
// {"a", ""}, and an empty text gives a single empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

class LevelScreensTest : public ::testing::Test {
protected:
    RandomStateGuard m_random;
    void SetUp() override {
        // The seed is set before the board is made, so the invitations and praise the board draws
        // are fixed for each test.
        m_random.Seed(2024);
        m_pBoard = std::make_unique<CGameBoard>();
        m_pBoard->NewGame();
    }

    // Draws on exactly rc between events [from, to).
    int DrawsBetween(const CRect& rc, int from, int to) const {
        int n = 0;
        for (int i = from; i < to; ++i) {
            const FlowEvent& e = m_log.Events()[static_cast<std::size_t>(i)];
            n += e.kind == FlowEvent::Kind::kDraw && e.rc == rc;
        }
        return n;
    }
    // Returns the index of the first draw on exactly rc at or after from, or -1 when there is
    // none. A -1 then fails the EXPECT_GT checks that use it.
    int FirstFill(const CRect& rc, int from) const {
        for (int i = from; i < static_cast<int>(m_log.Events().size()); ++i) {
            const FlowEvent& e = m_log.Events()[static_cast<std::size_t>(i)];
            if (e.kind == FlowEvent::Kind::kDraw && e.rc == rc) {
                return i;
            }
        }
        return -1;
    }

    // The clock and the log come before the DC and the audio because those are built from m_log,
    // and members are built in declaration order.
    FakeClock m_clock{1'700'000'000, 1};
    FlowLog m_log{&m_clock};
    RecordingDC m_dc{m_log};
    RecordingAudio m_audio{m_log};
    std::unique_ptr<CGameBoard> m_pBoard;
};

TEST_F(LevelScreensTest, CreditsNameOurSiteAndPlayACatchOnEveryOtherLeap) {
    m_pBoard->ShowCredits(&m_dc);
    const std::vector<std::string> texts = m_log.Texts();
    ASSERT_EQ(texts.size(), 2u);
    // The first text holds two blank lines, a line containing "free", a blank line and the site.
    // The second text is the invitation.
    const std::vector<std::string> lines = Lines(texts[0]);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "");
    EXPECT_NE(lines[2].find("free"), std::string::npos);
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], kSite);
    EXPECT_EQ(m_log.Sounds(), std::vector<int>(6, 1));
}

TEST_F(LevelScreensTest, EachCallPicksOneOfFiveOneLineInvitationsNamingOurSite) {
    std::set<std::string> invitations;
    // Ends as soon as all five invitations have been seen. The 60 calls bound the loop in case one
    // never appears.
    for (int nRun = 0; nRun < 60 && invitations.size() < 5; ++nRun) {
        m_log.Clear();
        m_pBoard->ShowCredits(&m_dc);
        const std::string line = m_log.Texts().back();
        EXPECT_NE(line.find(kSite), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        invitations.insert(line);
    }
    EXPECT_EQ(invitations.size(), 5u);
}

TEST_F(LevelScreensTest, ThePerfectGameOpensWithTheGameOverSoundAndEndsInPraise) {
    m_pBoard->ShowPerfectGame(&m_dc);
    const std::vector<std::string> texts = m_log.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "\n\nA PERFECT GAME!\n\nYou passed every Level!");
    EXPECT_NE(std::find(kPraise.begin(), kPraise.end(), texts[1]), kPraise.end()) << texts[1];
    EXPECT_EQ(m_log.Sounds(), (std::vector<int>{33, 28, 28, 28}));
}

TEST_F(LevelScreensTest, TheLeapingFrogIsPacedByAThirdOfItsCountAndEndsOffTheWindow) {
    struct Row {
        const char* what;
        void (CGameBoard::*show)(CDC*);
        int nFramesPerThird;
    };
    // Each row gives the frames in a third of that screen's count: 35 for the credits and 20 for
    // the perfect game.
    const Row rows[] = {{"credits", &CGameBoard::ShowCredits, 35},
                        {"perfect game", &CGameBoard::ShowPerfectGame, 20}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FakeClock clock(1'700'000'000, 1, 150);
        m_log.Clear();
        (m_pBoard.get()->*row.show)(&m_dc);
        const int nText = m_log.FindText(m_log.Texts().front());
        // The text's own area is the window too: the first leap's fill comes after it.
        const int nFirstLeap = FirstFill(kWindow, nText + 2);
        const int n = DrawsBetween(kFrogAtStart, nText, nFirstLeap);
        // Draws per frame. For example, if the credits give n = 210, then 210 / 3 / 35 = 2.
        const int p = n / 3 / row.nFramesPerThird;
        ASSERT_GT(p, 0) << n << " passes";
        // Leap 0 stays at the left edge; leap 1 starts there before it moves.
        EXPECT_EQ(m_log.CountDraws(kFrogAtStart), n + 10 * p);
        // With p = 2, the clipped end rectangle is drawn twice, once for the single frame of the
        // last leap at the window's edge.
        EXPECT_EQ(m_log.CountDraws(kFrogAtEnd), p);
        // The closing line stands on a clean window: nothing of the frog's last frames is left.
        const int nClosing = m_log.FindText(m_log.Texts().back());
        const auto& events = m_log.Events();
        const auto lastFrogDraw =
            std::find_if(events.rbegin(), events.rend(), [](const FlowEvent& e) {
                return e.kind == FlowEvent::Kind::kDraw && e.rc == kFrogAtEnd;
            });
        // rend() minus the reverse iterator counts elements from the front up to and including it.
        // Subtracting one gives its index, so the last of 100 events gives 99.
        const int nLastFrog = static_cast<int>(events.rend() - lastFrogDraw) - 1;
        EXPECT_GT(FirstFill(kWindow, nLastFrog), nLastFrog);
        EXPECT_LT(FirstFill(kWindow, nLastFrog), nClosing);
    }
}

TEST_F(LevelScreensTest, TheIntroFollowsTheCreditsAndAlwaysCountsNineteenTadpoles) {
    // Set to 4 to show that the intro ignores it: the text still says 19.
    m_pBoard->m_nTadpolesLeft = 4;
    m_pBoard->ShowLevelIntro(&m_dc);
    std::vector<std::string> texts = m_log.Texts();
    // Nine texts: the two credit texts, the help line, five identical count lines and the ready
    // line.
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(Lines(texts[0]).back(), kSite);
    EXPECT_NE(texts[1].find(kSite), std::string::npos);
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 2, texts.end()),
              (std::vector<std::string>{"Help your tadpoles become frogs!", "19 Tadpoles left...",
                                        "19 Tadpoles left...", "19 Tadpoles left...",
                                        "19 Tadpoles left...", "19 Tadpoles left...",
                                        "Get ready for Level 1 ..."}));
}

TEST_F(LevelScreensTest, TheIntroTadpoleSwimsAtANinthOfItsCountAndHoldsForTheWholeCount) {
    FakeClock clock(1'700'000'000, 1, 90);
    m_pBoard->ShowLevelIntro(&m_dc);
    // Skips the first count line, so the span from nBlink0 to nBlink5 covers five blink intervals.
    const int nBlink0 =
        m_log.FindText("19 Tadpoles left...", m_log.FindText("19 Tadpoles left...") + 1);
    const int nBlink5 = m_log.FindText("19 Tadpoles left...", nBlink0 + 1);
    // Draws of the tadpole per interval, which is the per-frame pass count.
    const int p = DrawsBetween(kIntroTadpole, nBlink0, nBlink5) / 5;
    const int nTotal = m_log.CountDraws(kIntroTadpole);
    const int n = (nTotal - 20 * p) / 2;  // the count, then the hold as long as the count
    EXPECT_EQ(2 * n + 20 * p, nTotal);
    EXPECT_GT(p, 0);
    // Worked example: with n = 90 and p = 10, the total is 2 * 90 + 20 * 10 = 380, and 90 / 9 =
    // 10.
    EXPECT_EQ(n / 9, p);
}

}  // namespace

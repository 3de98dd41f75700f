/*
 * Exercises CHighScoreTracker::CheckScore and Sort, with a ScriptedDialogHost answering the name
 * dialog and, in one test, a FakeAudioOutput recording the played sound. The tests expect
 * CheckScore to return 1 when a score strictly beats the fifth entry: it plays the jingle, asks
 * for a name through CNewHighScoreDlg, inserts the entry behind older equal scores and drops the
 * last one. Otherwise they expect 0, with no dialog shown. Entries and Fill convert between the
 * three parallel arrays and a vector of Entry, so a whole table can be compared in one assertion.
 */
#include "scores/highscoretracker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/resources.h"
#include "scores/newhighscoredlg.h"
#include "sound/soundplayer.h"
#include "support/fakeaudiooutput.h"
#include "support/scopedvalue.h"
#include "support/scripteddialoghost.h"

namespace {

struct Entry {
    std::string name;
    int score;
    int level;
    // The defaulted comparison checks name, score and level together.
    bool operator==(const Entry&) const = default;
};

// Lets gtest print an Entry readably in failure messages.
void PrintTo(const Entry& e, std::ostream* os) {
    *os << "{\"" << e.name << "\", " << e.score << ", " << e.level << "}";
}

std::vector<Entry> Entries(const CHighScoreTracker& table) {
    std::vector<Entry> entries;
    for (int i = 0; i < CHighScoreTracker::kEntries; ++i) {
        entries.push_back({table.m_strNames[i], table.m_nScores[i], table.m_nLevels[i]});
    }
    return entries;
}

// `entries` must hold at least kEntries items, since it is indexed without a check.
void Fill(CHighScoreTracker& table, const std::vector<Entry>& entries) {
    for (int i = 0; i < CHighScoreTracker::kEntries; ++i) {
        table.m_strNames[i] = entries[i].name;
        table.m_nScores[i] = entries[i].score;
        table.m_nLevels[i] = entries[i].level;
    }
}

// Answers the name dialog by typing `name` and pressing `button`.
ScriptedDialogHost::Answer Type(std::string name, int button = IDOK) {
    // The name and button are captured by value because the answer runs later, when the dialog is
    // shown.
    return [name, button](CDialog& dialog) {
        // The host passes the dialog as a plain CDialog, and this cast holds only because the name
        // dialog is the one shown.
        static_cast<CNewHighScoreDlg&>(dialog).m_strName = name;
        return button;
    };
}

const std::vector<Entry> kFiveGames = {
    {"Ann", 50, 9}, {"Ben", 40, 7}, {"Cy", 30, 5}, {"Di", 20, 3}, {"Ed", 10, 2}};

TEST(HighScoreTrackerTest, StartsWithFiveDefaultEntries) {
    const CHighScoreTracker table;
    EXPECT_EQ(Entries(table), std::vector<Entry>(5, Entry{"Lily P Toad", 0, 1}));
}

TEST(HighScoreTrackerTest, FreshTableRefusesZeroWithoutAskingAndTakesOne) {
    ScriptedDialogHost host;
    host.m_script = {Type("Kim")};
    CHighScoreTracker table;

    // The fresh table's fifth score is 0, so 0 does not beat it.
    EXPECT_EQ(table.CheckScore(0, 4), 0);
    EXPECT_TRUE(host.m_shownTemplates.empty());

    // Since every default score is 0, a score of 1 takes the first slot and pushes the defaults
    // down.
    EXPECT_EQ(table.CheckScore(1, 4), 1);
    EXPECT_EQ(host.m_shownTemplates, std::vector<int>{CNewHighScoreDlg::IDD});
    EXPECT_EQ(Entries(table)[0], (Entry{"Kim", 1, 4}));
    EXPECT_EQ(Entries(table)[4], (Entry{"Lily P Toad", 0, 1}));
}

TEST(HighScoreTrackerTest, ScoreEqualToFifthDoesNotEnter) {
    ScriptedDialogHost host;
    CHighScoreTracker table;
    Fill(table, kFiveGames);

    // 10 only equals Ed's fifth-place 10, so no entry is made and no dialog is shown.
    EXPECT_EQ(table.CheckScore(10, 8), 0);
    EXPECT_EQ(Entries(table), kFiveGames);
    EXPECT_TRUE(host.m_shownTemplates.empty());
}

TEST(HighScoreTrackerTest, NewHighScoreSoundPlaysOnlyWhenTheScoreEntersBeforeTheNameIsAsked) {
    // Turns sound on for this test and puts the flag back when the test ends.
    const ScopedValue<int> soundOn(g_bSoundOn, 1);
    FakeAudioOutput audio;
    ScriptedDialogHost host;
    std::size_t playedWhenAsked = 0;
    host.m_script = {[&](CDialog&) {
        // Records how many sounds had played at the moment the name is asked, which proves the
        // jingle comes before the prompt.
        playedWhenAsked = audio.m_played.size();
        return IDOK;
    }};
    CHighScoreTracker table;
    Fill(table, kFiveGames);

    // 10 does not enter the table, so nothing may play.
    table.CheckScore(10, 1);
    EXPECT_TRUE(audio.m_played.empty());

    table.CheckScore(11, 1);
    EXPECT_EQ(playedWhenAsked, 1u);
    const auto jingle = LockResource(LoadResource(FindResource(329, "WAVE")));  // sound 31
    ASSERT_EQ(audio.m_played.size(), 1u);
    // The played buffer must equal the whole WAVE resource, byte for byte.
    EXPECT_EQ(audio.m_played[0], std::vector<std::uint8_t>(jingle.begin(), jingle.end()));
}

struct EntryCase {
    const char* what;
    int score;
    std::vector<Entry> expected;
};

TEST(HighScoreTrackerTest, NewEntryTakesItsPlaceBehindOlderEqualScoresAndDropsTheFifth) {
    const Entry kim{"Kim", 0, 6};
    const std::vector<EntryCase> cases = {
        {"equal to the second",
         40,
         {kFiveGames[0], kFiveGames[1], {"Kim", 40, 6}, kFiveGames[2], kFiveGames[3]}},
        {"new best",
         60,
         {{"Kim", 60, 6}, kFiveGames[0], kFiveGames[1], kFiveGames[2], kFiveGames[3]}},
        {"just above the fifth",
         11,
         {kFiveGames[0], kFiveGames[1], kFiveGames[2], kFiveGames[3], {"Kim", 11, 6}}},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogHost host;
        host.m_script = {Type(kim.name)};
        CHighScoreTracker table;
        Fill(table, kFiveGames);

        // For the first case, Kim's 40 lands after Ben's equal 40 at index 2, and Ed is dropped.
        EXPECT_EQ(table.CheckScore(c.score, kim.level), 1);
        EXPECT_EQ(Entries(table), c.expected);
    }
}

TEST(HighScoreTrackerTest, NameDialogAnswersAreStoredSafely) {
    const std::string thirty(30, 'x');
    const struct {
        const char* what;
        ScriptedDialogHost::Answer answer;
        std::string stored;
    } cases[] = {
        {"Cancel after typing", Type("Kim", IDCANCEL), ""},
        {"Cancel untouched", nullptr, ""},
        {"OK with an empty field", Type(""), ""},
        {"thirty characters", Type(thirty), thirty},
        {"Windows-1252 bytes kept", Type("Zo\xEB"), "Zo\xEB"},
        {"longer than thirty is cut", Type(thirty + "yz"), thirty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogHost host;
        // The untouched case has no scripted answer, and the test still expects an entry with an
        // empty name.
        if (c.answer) {
            host.m_script = {c.answer};
        }
        CHighScoreTracker table;

        // 25 beats the fresh table's 0, so an entry is made even when the dialog is cancelled.
        EXPECT_EQ(table.CheckScore(25, 3), 1);
        EXPECT_EQ(Entries(table)[0], (Entry{c.stored, 25, 3}));
    }
}

TEST(HighScoreTrackerTest, SortSwapsWholeEntriesInSelectionOrder) {
    // Only a strictly greater score moves forward, and each swap carries the entry it displaces:
    // equal older scores may change places, as stored tables from the game always did.
    const struct {
        const char* what;
        std::vector<Entry> before;
        std::vector<Entry> after;
    } cases[] = {
        {"already sorted stays", kFiveGames, kFiveGames},
        {"reversed",
         {kFiveGames[4], kFiveGames[3], kFiveGames[2], kFiveGames[1], kFiveGames[0]},
         kFiveGames},
        {"a swap carries an equal score past its twin",
         {{"X", 1, 1}, {"Y", 1, 2}, {"Z", 2, 3}, {"V", 0, 4}, {"W", 0, 5}},
         {{"Z", 2, 3}, {"Y", 1, 2}, {"X", 1, 1}, {"V", 0, 4}, {"W", 0, 5}}},
        {"negative scores from a damaged file",
         {{"N", -5, 1}, {"P", 3, 2}, {"M", -2147483647 - 1, 3}, {"Q", 3, 4}, {"R", 0, 5}},
         {{"P", 3, 2}, {"Q", 3, 4}, {"R", 0, 5}, {"N", -5, 1}, {"M", -2147483647 - 1, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CHighScoreTracker table;
        Fill(table, c.before);
        // The twin case, traced as a selection sort: at position 0 the greatest score is Z's 2,
        // which swaps with X to give Z, Y, X, V, W. At position 1, X's equal 1 is not greater, so
        // nothing else moves.
        table.Sort();
        EXPECT_EQ(Entries(table), c.after);
    }
}

}  // namespace

/*
 * Checks the global sound player with fakes in place of the audio output, dialog host and random
 * state, then reports which WAVE resource reached the output by matching the recorded bytes
 * against every row of the wave table. The fixture seeds the shared random state and turns sound
 * on for each test, and puts both back when the test ends. The tests cover the fixed
 * sound-to-resource table, the random pools 0 and 1, the sound switch, and the message box for
 * each kind of failure.
 */
#include "sound/soundplayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "equations/random.h"
#include "platform/audio/resources.h"
#include "platform/services/dialog.h"
#include "platform/services/resourceids.h"
#include "support/failingresources.h"
#include "support/fakeaudiooutput.h"
#include "support/randomstate.h"
#include "support/scopedvalue.h"
#include "support/scripteddialoghost.h"
#include "support/wavetable.h"

namespace {
// The WAVE resource whose bytes were played; 0 when they match none.
int ResourceOf(const std::vector<std::uint8_t>& played) {
    // Each table row's resource is loaded and compared in full. If two rows hold identical bytes,
    // the first row's id wins.
    for (const WaveRow& row : kWaveTable) {
        const auto bytes = LockResource(LoadResource(FindResource(row.id, "WAVE")));
        if (std::vector<std::uint8_t>(bytes.begin(), bytes.end()) == played) {
            return row.id;
        }
    }
    return 0;
}

class SoundPlayerTest : public testing::Test {
protected:
    // Plays `nSound` and tells which resource reached the output (0: none).
    int PlayAndSee(int nSound) {
        const std::size_t before = m_audio.m_played.size();
        g_soundPlayer.Play(nSound);
        // Only a buffer added by this very call counts, so a buffer left over from an earlier play
        // is never reported as this sound's resource.
        return m_audio.m_played.size() > before ? ResourceOf(m_audio.m_played.back()) : 0;
    }

    // Seeds the shared state with 2024; later tests compare g_random.m_nState against this seed
    // and reseed to it.
    RandomStateGuard m_random{2024};
    ScopedValue<int> m_soundOn{g_bSoundOn, 1};
    FakeAudioOutput m_audio;
    ScriptedDialogHost m_host;
};

// Resource ids here are literal, not the names of platform/services/resourceids.h: these tables
// pin what the names stand for.
const std::set<int> kPondResources = {200, 191, 192, 193, 194, 195, 196,
                                      197, 198, 199, 190, 224, 225};
// These are the six resources that sounds 15 to 20 map to in the case table below, just as
// kPondResources holds the thirteen that sounds 2 to 14 map to.
const std::set<int> kCatchResources = {216, 217, 218, 219, 220, 221};
}  // namespace

// Sound 14 also maps to 225, so an unknown id and sound 14 produce the same output. The extreme
// int values check that no range test overflows.
TEST_F(SoundPlayerTest, EachSoundIdPlaysItsResourceAndUnknownIdsPlay225) {
    const struct {
        int sound;
        int resource;
    } kCases[] = {
        {2, 200},
        {3, 191},
        {4, 192},
        {5, 193},
        {6, 194},
        {7, 195},
        {8, 196},
        {9, 197},
        {10, 198},
        {11, 199},
        {12, 190},
        {13, 224},
        {14, 225},
        {15, 216},
        {16, 217},
        {17, 218},
        {18, 219},
        {19, 220},
        {20, 221},
        {21, 222},
        {22, 331},
        {23, 226},
        {24, 227},
        {25, 215},
        {26, 213},
        {27, 214},
        {28, 323},
        {29, 327},
        {30, 328},
        {31, 329},
        {32, 330},
        {33, 332},
        {34, 212},
        {35, 225},
        {99, 225},
        {-1, 225},
        {-2147483647 - 1, 225},
        {2147483647, 225},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(PlayAndSee(c.sound), c.resource) << "sound " << c.sound;
    }
    // Neither known nor unknown ids may raise a message box.
    EXPECT_TRUE(m_host.m_messages.empty());
}

TEST_F(SoundPlayerTest, PoolsDrawTheirOwnSoundsOnlyEachOfThemInTime) {
    const struct {
        int pool;
        int lo;
        int hi;
        const std::set<int>& resources;
    } kPools[] = {{0, 2, 14, kPondResources}, {1, 15, 20, kCatchResources}};
    for (const auto& p : kPools) {
        std::set<int> heard;
        // With seed 2024 the draws are fixed, so 300 plays per pool are enough for the set check
        // at the end to require every member of the pool.
        for (int i = 0; i < 300; ++i) {
            CRandom expected = g_random;
            const int resource = PlayAndSee(p.pool);
            // A copy of the state from before the play is advanced by one Next(lo, hi). The shared
            // state must equal it afterwards, which rules out both zero draws and a second draw.
            EXPECT_EQ(g_random.m_nState, (expected.Next(p.lo, p.hi), expected.m_nState))
                << "exactly one random draw per sound";
            ASSERT_TRUE(p.resources.contains(resource))
                << "pool " << p.pool << " played " << resource;
            heard.insert(resource);
        }
        EXPECT_EQ(heard, p.resources) << "pool " << p.pool;
    }
}

TEST_F(SoundPlayerTest, PoolPicksTheSoundTheRandomDrawNames) {
    CRandom mirror = g_random;
    const int pond = mirror.Next(2, 14);
    const int catchSound = mirror.Next(15, 20);
    const int expectedPond = PlayAndSee(pond);
    const int expectedCatch = PlayAndSee(catchSound);
    // Reseeding restores the state the mirror copied, so pools 0 and 1 must make the same two
    // draws in the same order and play what the fixed ids played.
    m_random.Seed(2024);
    EXPECT_EQ(PlayAndSee(0), expectedPond);
    EXPECT_EQ(PlayAndSee(1), expectedCatch);
}

TEST_F(SoundPlayerTest, SoundsOffPlaysNothingAndDrawsNoRandomNumberUntilSwitchedBackOn) {
    g_bSoundOn = 0;
    for (const int sound : {0, 1, 22, 99}) {
        g_soundPlayer.Play(sound);
    }
    // With sound off, neither pool ids nor fixed or unknown ids may advance the random state.
    EXPECT_EQ(g_random.m_nState, 2024u);
    EXPECT_TRUE(m_audio.m_played.empty());
    EXPECT_TRUE(m_host.m_messages.empty());

    g_bSoundOn = 1;
    g_soundPlayer.Play(0);
    // Once sound is back on, the very next pool play draws and plays.
    EXPECT_NE(g_random.m_nState, 2024u);
    EXPECT_EQ(m_audio.m_played.size(), 1u);
}

TEST_F(SoundPlayerTest, EachFailureShowsItsBoxEveryTimeAndTheNextSoundStillPlays) {
    const struct {
        std::optional<FailingResources::Failure> failure;
        bool refuse;
        const char* text;
    } kFailures[] = {
        {FailingResources::Failure::kMissing, false, "Can't find resource"},
        {FailingResources::Failure::kUnloadable, false, "Can't load resource"},
        {std::nullopt, true, "Can't play sound"},
    };
    for (const auto& f : kFailures) {
        SCOPED_TRACE(f.text);
        m_host.m_messages.clear();
        m_audio.m_played.clear();
        // This is an optional so that the refusal case installs no failing source. emplace
        // installs one, and reset removes it again.
        std::optional<FailingResources> failing;
        if (f.failure) {
            failing.emplace(kWavePeeper, *f.failure);
        }
        m_audio.m_bRefuse = f.refuse;

        // Sounds 14 and 99 both resolve to resource 225, so both calls hit the same failure. Each
        // call must show its own box; a repeated failure is not silenced.
        g_soundPlayer.Play(14);
        g_soundPlayer.Play(99);
        ASSERT_EQ(m_host.m_messages.size(), 2u);
        for (const auto& message : m_host.m_messages) {
            EXPECT_EQ(message.text, f.text);
            EXPECT_EQ(message.caption, std::string(AfxGetAppTitle()));
        }
        EXPECT_TRUE(m_audio.m_played.empty());

        failing.reset();
        m_audio.m_bRefuse = false;
        // After the failure is removed, the same sound plays again and adds no further box.
        EXPECT_EQ(PlayAndSee(14), 225);
        EXPECT_EQ(m_host.m_messages.size(), 2u);
    }
}

#include "platform/audio/sdlaudiooutput.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "wavebuilder.h"

// These run with SDL's dummy audio driver, which plays nothing but consumes the queue in
// real time like a device.

TEST(SdlAudioOutput, PlaysAGoodWaveAndRefusesDamagedOnes) {
    CSdlAudioOutput output;
    const std::vector<std::uint8_t> good = MakeWave(22253, 2000);
    EXPECT_TRUE(output.Play(good.data(), good.size()));
    EXPECT_GT(output.QueuedBytes(), 0u);

    std::vector<std::uint8_t> truncated = good;
    truncated.resize(truncated.size() / 2);
    std::vector<std::uint8_t> stereo = good;
    stereo[22] = 2;
    EXPECT_FALSE(output.Play(truncated.data(), truncated.size()));
    EXPECT_FALSE(output.Play(stereo.data(), stereo.size()));
    EXPECT_FALSE(output.Play(nullptr, 0));
}

// Otherwise Ctrl+C in the terminal and a plain kill would no longer end the game.
TEST(SdlAudioOutput, LeavesInterruptAndTerminateToTheProgram) {
    CSdlAudioOutput output;
    const std::vector<std::uint8_t> wave = MakeWave(22253, 200);
    ASSERT_TRUE(output.Play(wave.data(), wave.size()));
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
    }
}

TEST(SdlAudioOutput, ANewSoundReplacesTheOnePlaying) {
    CSdlAudioOutput output;
    const std::vector<std::uint8_t> longSound = MakeWave(44100, 88200);
    const std::vector<std::uint8_t> shortSound = MakeWave(22253, 1500);
    ASSERT_TRUE(output.Play(longSound.data(), longSound.size()));
    const std::size_t longQueued = output.QueuedBytes();
    ASSERT_TRUE(output.Play(shortSound.data(), shortSound.size()));
    EXPECT_GT(output.QueuedBytes(), 0u);
    EXPECT_LT(output.QueuedBytes() * 4, longQueued);
}

TEST(SdlAudioOutput, AnEmptySoundIsPlayedAsSilence) {
    CSdlAudioOutput output;
    const std::vector<std::uint8_t> empty = MakeWave(22253, 0);
    EXPECT_TRUE(output.Play(empty.data(), empty.size()));
    EXPECT_EQ(output.QueuedBytes(), 0u);
}

// Runs the event loop until `done` or `limitMs` have passed; returns the milliseconds taken.
template <class Done>
qint64 RunEventsUntil(Done done, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return clock.elapsed();
}

// An open device's thread wakes dozens of times a second even in silence, so the device is
// closed once idle; but never under a sound that is still playing.
TEST(SdlAudioOutput, ClosesTheDeviceWhenIdleAndOpensItForTheNextSound) {
    CSdlAudioOutput output;
    const std::vector<std::uint8_t> longSound = MakeWave(22253, 22253);  // one second
    ASSERT_TRUE(output.Play(longSound.data(), longSound.size()));
    RunEventsUntil([&] { return !output.IsOpen(); }, 700);
    EXPECT_TRUE(output.IsOpen());
    EXPECT_GT(output.QueuedBytes(), 0u);

    const qint64 ms = RunEventsUntil([&] { return !output.IsOpen(); }, 5000);
    EXPECT_FALSE(output.IsOpen());
    EXPECT_GE(ms, CSdlAudioOutput::kIdleCloseMs);

    const std::vector<std::uint8_t> shortSound = MakeWave(22253, 2000);
    ASSERT_TRUE(output.Play(shortSound.data(), shortSound.size()));
    EXPECT_TRUE(output.IsOpen());
    EXPECT_GT(output.QueuedBytes(), 0u);
}

TEST(SdlAudioOutput, ADeviceThatCannotOpenIsReportedOnEveryPlay) {
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    const std::string driver = saved != nullptr ? saved : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        CSdlAudioOutput output;
        const std::vector<std::uint8_t> good = MakeWave(22253, 100);
        EXPECT_FALSE(output.Play(good.data(), good.size()));
        EXPECT_FALSE(output.Play(good.data(), good.size()));
    }
    if (saved != nullptr) {
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

TEST(AudioOutput, AnInstalledOutputStandsInUntilRemoved) {
    CSdlAudioOutput stand;
    IAudioOutput& program = GetAudioOutput();
    SetAudioOutput(&stand);
    EXPECT_EQ(&GetAudioOutput(), &stand);
    SetAudioOutput(nullptr);
    EXPECT_EQ(&GetAudioOutput(), &program);
}

// The pieces of the shell that need no game: the command line, where the view sits, the
// recent-file list and the pump of the level screens.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimerEvent>

#include "app/commandline.h"
#include "app/recentfilelist.h"
#include "app/viewplacement.h"
#include "app/windowsystempump.h"
#include "platform/windowsystem.h"

namespace {

using Action = CommandLine::Action;

TEST(CommandLineTest, ReadsEachFormAndRefusesWhatItDoesNotKnow) {
    // Seeds cover the uint32 range: 4294967295 is accepted, while 4294967296, -1, 12x and an empty
    // or missing value are refused. A value is missing both for --demo alone and for --demo= with
    // nothing after it.
    const struct {
        std::vector<std::string> args;
        Action action;
        std::optional<std::uint32_t> seed;
        std::string demoDir;
        std::string file;
    } cases[] = {
        {{}, Action::Play, {}, "", ""},
        {{"game.plp"}, Action::Play, {}, "", "game.plp"},
        {{"--seed", "7", "Grüße.plp"}, Action::Play, 7u, "", "Grüße.plp"},
        {{"--", "-odd name"}, Action::Play, {}, "", "-odd name"},
        {{"a.plp", "b.plp"}, Action::Error, {}, "", ""},
        {{""}, Action::Error, {}, "", ""},
        {{"--help"}, Action::Help, {}, "", ""},
        {{"-h", "--bogus"}, Action::Help, {}, "", ""},
        {{"--version"}, Action::Version, {}, "", ""},
        {{"--seed", "42"}, Action::Play, 42u, "", ""},
        {{"--seed=4294967295"}, Action::Play, 4294967295u, "", ""},
        {{"--demo", "shots", "--seed", "0"}, Action::Demo, 0u, "shots", ""},
        {{"--demo=out dir"}, Action::Demo, {}, "out dir", ""},
        {{"--seed", "4294967296"}, Action::Error, {}, "", ""},
        {{"--seed", "-1"}, Action::Error, {}, "", ""},
        {{"--seed", "12x"}, Action::Error, {}, "", ""},
        {{"--seed="}, Action::Error, {}, "", ""},
        {{"--seed"}, Action::Error, {}, "", ""},
        {{"--demo"}, Action::Error, {}, "", ""},
        {{"--demo="}, Action::Error, {}, "", ""},
        {{"--frobnicate"}, Action::Error, {}, "", ""},
    };
    for (const auto& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        // Each failure is tagged with the printed arguments of its case.
        const std::string shown = ::testing::PrintToString(c.args);
        EXPECT_EQ(line.action, c.action) << shown;
        // For Error cases only a non-empty message is required; the seed, demo folder and file are
        // not compared.
        if (c.action == Action::Error) {
            EXPECT_FALSE(line.error.empty()) << shown;
            continue;
        }
        EXPECT_EQ(line.seed, c.seed) << shown;
        EXPECT_EQ(line.demoDir, c.demoDir) << shown;
        EXPECT_EQ(line.file, c.file) << shown;
    }
}

TEST(ViewPlacementTest, TopLeftUpTo641By481AndCentredBeyond) {
    const struct {
        QSize area;
        QPoint at;
    } cases[] = {
        {{641, 481}, {0, 0}},       {{642, 481}, {1, 29}},      {{641, 482}, {0, 30}},
        {{640, 422}, {0, 0}},       {{1, 1}, {0, 0}},           {{0, 0}, {0, 0}},
        {{1280, 1000}, {320, 289}}, {{1281, 1001}, {320, 289}}, {{1000, 300}, {180, 0}},
        {{500, 900}, {0, 239}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceView(c.area), c.at) << c.area.width() << " x " << c.area.height();
    }
}

TEST(RecentFileListTest, KeepsTheFourNewestFilesFirstAcrossRuns) {
    QTemporaryDir dir;
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    settings.setValue("Recent File List/File1", "/a");
    // As in the stored list the shell reads: a blank slot, a duplicate and a fifth entry, none of
    // which survive loading.
    settings.setValue("Recent File List/File2", "");
    settings.setValue("Recent File List/File3", "/a");
    settings.setValue("Recent File List/File4", "/b");
    settings.setValue("Recent File List/File5", "/beyond");
    {
        CRecentFileList list(settings);
        EXPECT_EQ(list.Files(), (QStringList{"/a", "/b"}));
        for (const char* path : {"/c", "/d", "/b", "/e"}) {
            list.Add(path);
        }
        EXPECT_EQ(list.Files(), (QStringList{"/e", "/b", "/d", "/c"}));
    }
    QSettings again(dir.filePath("settings.ini"), QSettings::IniFormat);
    EXPECT_EQ(CRecentFileList(again).Files(), (QStringList{"/e", "/b", "/d", "/c"}));
    EXPECT_FALSE(again.contains("Recent File List/File5"));
}

// Counts the timer events it is given, so the test can tell whether a timer was delivered or held
// back.
class TimerCounter : public QObject {
public:
    int m_nEvents = 0;

protected:
    void timerEvent(QTimerEvent*) override { ++m_nEvents; }
};

TEST(WindowSystemPumpTest, HeldTimersWaitUntilTheLevelScreenReturns) {
    TimerCounter held;
    TimerCounter free;
    // Zero-interval timers fire on every pass of the event loop, so any pass that delivers timer
    // events reaches these.
    const int heldTimer = held.startTimer(0);
    const int freeTimer = free.startTimer(0);
    {
        CWindowSystemPump pump;
        // Only held's events are to be kept back by the pump; free gets no such treatment.
        pump.Hold(&held);
        int nPasses = 0;
        pump.SetObserver([&] { ++nPasses; });
        PumpWindowSystem();
        // One pump call is one observer pass; free's timer ran during it, while held received
        // nothing.
        EXPECT_EQ(nPasses, 1);
        EXPECT_EQ(held.m_nEvents, 0);
        EXPECT_GT(free.m_nEvents, 0);
    }
    PumpWindowSystem();  // uninstalled: does nothing
    EXPECT_EQ(held.m_nEvents, 0);
    // Ordinary event processing, with no pump installed, delivers held's timer events again.
    QCoreApplication::processEvents();
    EXPECT_GT(held.m_nEvents, 0);
    held.killTimer(heldTimer);
    free.killTimer(freeTimer);
}

}  // namespace

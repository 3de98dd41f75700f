// munchy-didu: the game. See UsageText for the command line.
#include <QApplication>
#include <QIcon>
#include <QSettings>
#include <cstdio>
#include <ctime>

#include "app/shell/commandline.h"
#include "app/shell/display.h"
#include "app/shell/language.h"
#include "equations/random.h"
#include "launch.h"

namespace {

// Sets the names QSettings uses to find the player's stored settings. The help and the game both
// call this before any settings are read.
void NameApplication() {
    QCoreApplication::setOrganizationName("Munchy Didu");
    QCoreApplication::setApplicationName("Munchy Didu Algebra I");
}

// The help needs no window, only the player's language.
void PrintHelp(int argc, char** argv, std::FILE* out) {
    // A core application is enough here: the help only needs settings and the language, not a
    // display.
    QCoreApplication app(argc, argv);
    NameApplication();
    UseChosenLanguage(QSettings());
    std::fputs(UsageText("munchy-didu").c_str(), out);
}

}  // namespace

int main(int argc, char** argv) {
    // argv[0], the program's own name, is not parsed.
    const CommandLine line = ParseCommandLine({argv + 1, argv + argc});
    switch (line.action) {
        case CommandLine::Action::Help:
            PrintHelp(argc, argv, stdout);
            return 0;
        case CommandLine::Action::Version:
            std::puts(VersionText().c_str());
            return 0;
        case CommandLine::Action::Error:
            std::fprintf(stderr, "munchy-didu: %s\n", line.error.c_str());
            PrintHelp(argc, argv, stderr);
            return 2;
        // Every other action goes on to need a display.
        default:
            break;
    }
    // Checked before any QApplication exists. A reason means no window can be shown, and the
    // program exits with status 1.
    if (const auto reason = NoDisplayReason()) {
        std::fprintf(stderr, "munchy-didu: %s\n", reason->c_str());
        return 1;
    }
    ExitQuietlyOnFatalToolkitError();
    // A seed from the command line sets the random state before anything draws from it. The demo
    // gets the same seed, or the current time when none was given.
    if (line.seed) {
        g_random.m_nState = *line.seed;
    }
    QApplication app(argc, argv);
    NameApplication();
    QApplication::setWindowIcon(QIcon(":/icons/munchy-didu.png"));
    if (line.action == CommandLine::Action::Demo) {
        return RunDemo(line.demoDir,
                       line.seed.value_or(static_cast<std::uint32_t>(std::time(nullptr))));
    }
    return RunGame(line.file, line.bDataFolder);
}

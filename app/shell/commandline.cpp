/*
 * Turns the arguments after the program name into a CommandLine, and gives the help and version
 * texts. ParseCommandLine walks the arguments once, left to right. The first error, --help or
 * --version ends the walk, so later arguments are never looked at. A value may follow its option
 * in the next argument or after '=', split off by SplitInline, and seeds are checked by ParseSeed.
 */
#include "app/shell/commandline.h"

#include <QCoreApplication>
#include <charconv>

namespace {

std::optional<std::uint32_t> ParseSeed(const std::string& text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars reads plain decimal digits only, so '+5', ' 5', '12x' (ptr stops short of end)
    // and '4294967296' (out of range) are all refused.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Splits "--name=value" into name and value; other arguments have no inline value.
std::pair<std::string, std::optional<std::string>> SplitInline(const std::string& arg) {
    const auto eq = arg.find('=');
    // Only arguments starting with '--' are split, at the first '='; '--seed=' gives an empty
    // value rather than none.
    if (arg.rfind("--", 0) != 0 || eq == std::string::npos) {
        return {arg, std::nullopt};
    }
    return {arg.substr(0, eq), arg.substr(eq + 1)};
}

CommandLine Fail(std::string error) {
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = std::move(error);
    return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool bOptionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Only the first '--' ends the options; a later one is taken as a file name.
        if (!bOptionsEnded && args[i] == "--") {
            bOptionsEnded = true;
            continue;
        }
        if (args[i].empty()) {
            return Fail("an empty argument names no file");
        }
        // A lone '-' starts with '-', so it falls through to the unknown-argument error.
        if (bOptionsEnded || args[i][0] != '-') {
            if (!line.file.empty()) {
                return Fail("only one file can be opened, not '" + args[i] + "' as well");
            }
            line.file = args[i];
            continue;
        }
        auto [name, value] = SplitInline(args[i]);
        if (name == "--help" || name == "-h") {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (name == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        }
        if (name == "--data-folder") {
            if (value) {
                return Fail("--data-folder takes no value");
            }
            line.bDataFolder = true;
            continue;
        }
        // Only --seed and --demo remain valid here, and both need a value.
        if (name != "--seed" && name != "--demo") {
            return Fail("unknown argument '" + args[i] + "'");
        }
        if (!value) {
            if (i + 1 == args.size()) {
                return Fail(name + " needs a value");
            }
            // The next argument is taken as the value even when it starts with '-', so '--seed
            // --help' fails as a bad seed.
            value = args[++i];
        }
        if (name == "--demo") {
            if (value->empty()) {
                return Fail("--demo needs a folder");
            }
            line.action = CommandLine::Action::Demo;
            line.demoDir = *value;
        } else if (!(line.seed = ParseSeed(*value))) {
            return Fail("--seed needs a whole number from 0 to 4294967295, not '" + *value + "'");
        }
    }
    return line;
}

std::string UsageText(const std::string& program) {
    return QCoreApplication::translate(
               "Command line",
               "Usage: %1 [--seed N] [--data-folder] [--demo DIR] [FILE]\n"
               "Munchy Didu Algebra I: feed the frogs the bugs whose equations match their "
               "numbers.\n"
               "The game keeps its high scores (MFALGI.plp) and equation settings (mfalggen.plp)\n"
               "in the current directory, or, for a player chosen in Extras > Player, in that\n"
               "player's folder in the game's data folder.\n"
               "\n"
               "  -h, --help     show this text and exit\n"
               "  --version      show the version and exit\n"
               "  --seed N       start the random source at N (0 to 4294967295) instead of the\n"
               "                 time of day, so a game can be replayed exactly\n"
               "  --data-folder  with no player chosen, keep the data files and the Extras\n"
               "                 switches in the game's data folder instead of the current\n"
               "                 directory, so nothing is written where the game was started\n"
               "  --demo DIR     let the game play itself for one whole game, saving screenshots\n"
               "                 of the moments that matter as PNG files in DIR, then exit\n"
               "  FILE           open a game record saved with Ctrl+S once the game has started\n")
        .arg(QString::fromLocal8Bit(program.c_str()))
        .toLocal8Bit()
        .toStdString();
}

std::string VersionText() {
    return std::string("munchy-didu ") + MUNCHY_VERSION;
}

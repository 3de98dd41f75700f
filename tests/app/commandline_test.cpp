// The command line: each form it takes, and a refusal for what it does not know.
#include "app/shell/commandline.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

// Each case gives the arguments and the expected result; seed, demo folder and file are compared
// only when the action is not Error.
TEST(CommandLineTest, ReadsEachFormAndRefusesWhatItDoesNotKnow) {
    // The cases show the rules: after -- a leading dash is part of a file name, and a second file
    // or an empty argument is an error. Help wins over a later unknown option. A seed must be a
    // whole unsigned 32-bit number, so 4294967296, -1 and 12x are refused.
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
        // The arguments are printed with each failure so that the cases can be told apart.
        const std::string shown = ::testing::PrintToString(c.args);
        EXPECT_EQ(line.action, c.action) << shown;
        // For an error only a non-empty message is required; the other fields are not compared.
        if (c.action == Action::Error) {
            EXPECT_FALSE(line.error.empty()) << shown;
            continue;
        }
        EXPECT_EQ(line.seed, c.seed) << shown;
        EXPECT_EQ(line.demoDir, c.demoDir) << shown;
        EXPECT_EQ(line.file, c.file) << shown;
    }
}

// The desktop entry starts the game with --data-folder; it takes no value.
TEST(CommandLineTest, DataFolderIsAFlagThatHelpNames) {
    // --data-folder does not take the next argument as its value, so --seed 3 and the file are
    // still read after it.
    const CommandLine line = ParseCommandLine({"--data-folder", "--seed", "3", "game.plp"});
    EXPECT_EQ(line.action, Action::Play);
    EXPECT_TRUE(line.bDataFolder);
    EXPECT_EQ(line.file, "game.plp");
    EXPECT_FALSE(ParseCommandLine({"game.plp"}).bDataFolder);
    // Given a value with =, the flag is refused as a whole.
    EXPECT_EQ(ParseCommandLine({"--data-folder=x"}).action, Action::Error);
    EXPECT_NE(UsageText("munchy-didu").find("--data-folder"), std::string::npos);
}

}  // namespace

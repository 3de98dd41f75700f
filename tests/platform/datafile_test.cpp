/*
 * Tests that saving through UseDataFile and StoreDataFile leaves the file read-only between uses,
 * keeps the read permissions it had, and writes in place when the folder refuses a new file. They
 * also check that removed folders are made again and that each save that cannot happen is reported
 * once through the problem handler. The fixture collects every reported sentence for the life of a
 * test. All paths are relative, and the tests expect the current directory to start empty.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/archive.h"
#include "platform/storage/datafile.h"
#include "platform/storage/file.h"
#include "support/filecontents.h"
#include "support/scopedtempdir.h"
#include "support/scopedunprivileged.h"

namespace {

namespace fs = std::filesystem;

const char* const kName = "data.plp";
// 0555: every class may list and enter the folder, but none has the write bit that a new entry
// needs.
constexpr fs::perms kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec |
                                      fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec;

// Sorted so that comparing with an expected vector does not depend on the order of the directory;
// the tests use it to prove no temporary file or stray folder is left behind.
std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(".")) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Records what the data files tell while alive.
class DataFileTest : public ::testing::Test {
protected:
    // Installed before any use in the test body, so every problem reported during the test lands
    // in m_problems.
    DataFileTest() {
        SetDataFileProblemHandler(
            [this](const std::string& sentence) { m_problems.push_back(sentence); });
    }
    // The handler captures `this`; clearing it keeps a later report from reaching a fixture that
    // no longer exists.
    ~DataFileTest() override { SetDataFileProblemHandler({}); }

    // One use of the file that writes `record`, a byte a character.
    static void Store(const std::string& record) {
        // The description "Your things" is the subject of the problem sentence, as in "Your things
        // cannot be saved: ...".
        UseDataFile(kName, "Your things", [&](CFile& file) {
            StoreDataFile(file, kName, [&](CArchive& ar) {
                for (const char c : record) {
                    ar << c;
                }
            });
        });
    }

    ScopedTempDir m_dir;
    std::vector<std::string> m_problems;
};

// Between uses a data file is read-only, and readable by whoever could read it before.
TEST_F(DataFileTest, AWrittenFileEndsReadOnlyWithItsReadPermissions) {
    struct Case {
        const char* name;
        std::optional<mode_t> before;
        mode_t after;
    };
    // Only write bits are lost: 0640 keeps its owner and group read bits and ends 0440, while a
    // new file under umask 022 ends 0444.
    const Case cases[] = {
        {"a new file", std::nullopt, 0444},
        {"read-only between uses", 0444, 0444},
        {"readable by its group only", 0640, 0440},
    };
    // A fixed umask makes the new-file case predictable; the old mask is restored after the loop,
    // which EXPECT failures do not leave early.
    const mode_t oldMask = ::umask(022);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from its own state, since the previous case left a read-only file here.
        fs::remove(kName);
        if (c.before) {
            std::ofstream(kName) << "old";
            fs::permissions(kName, static_cast<fs::perms>(*c.before));
        }
        Store("new");
        EXPECT_EQ(ModeOf(kName), c.after);
        EXPECT_EQ(ReadAll(kName), "new");
    }
    ::umask(oldMask);
    EXPECT_EQ(m_problems, std::vector<std::string>{});
}

// The game always wrote its files in place; where the folder takes no temporary file, so does
// this, over the old bytes and without truncating.
TEST_F(DataFileTest, AFolderThatTakesNoNewFileIsWrittenInPlace) {
    // Ten bytes, so writing "abc" over the first three without truncating leaves "abc3456789".
    std::ofstream(kName) << "0123456789";
    fs::permissions(kName, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(".", kReadOnlyFolder);
    // Taken after the permission changes; a privileged process would ignore the folder's missing
    // write bits.
    const ScopedUnprivileged user;
    Store("abc");
    EXPECT_EQ(ReadAll(kName), "abc3456789");
    EXPECT_EQ(ModeOf(kName), 0444u);
    // Only the data file is listed, so no temporary file was made or left.
    EXPECT_EQ(Names(), std::vector<std::string>{kName});
    EXPECT_EQ(m_problems, std::vector<std::string>{});
}

// With no file to overwrite and no way to make one, nothing is created and exactly one sentence
// names the folder by its absolute path.
TEST_F(DataFileTest, AFileThatCannotBeMadeInAReadOnlyFolderIsToldOncePerUse) {
    fs::permissions(".", kReadOnlyFolder);
    const ScopedUnprivileged user;
    Store("abc");
    EXPECT_EQ(Names(), std::vector<std::string>{});
    EXPECT_EQ(m_problems, std::vector<std::string>{"Your things cannot be saved: " +
                                                   fs::current_path().string() + " is read-only."});
}

// A player's folder removed while the game runs: the next save makes it again.
TEST_F(DataFileTest, AFolderRemovedBetweenUsesIsMadeAgainAtTheNextUse) {
    // Two missing folder levels, both made by the use.
    const std::string path = "gone/deeper/" + std::string(kName);
    UseDataFile(path, "Your things",
                [&](CFile& file) { StoreDataFile(file, path, [](CArchive& ar) { ar << 'x'; }); });
    EXPECT_EQ(ReadAll(path), "x");
    EXPECT_EQ(m_problems, std::vector<std::string>{});
}

TEST_F(DataFileTest, AFolderThatCannotBeMadeNamesTheReadOnlyFolderAboveIt) {
    fs::permissions(".", kReadOnlyFolder);
    const ScopedUnprivileged user;
    // The body does nothing; the failure comes from making "sub", and the sentence names the
    // read-only folder above it, not "sub".
    UseDataFile("sub/" + std::string(kName), "Your things", [](CFile&) {});
    EXPECT_EQ(Names(), std::vector<std::string>{});
    EXPECT_EQ(m_problems, std::vector<std::string>{"Your things cannot be saved: " +
                                                   fs::current_path().string() + " is read-only."});
}

}  // namespace

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/safefile.h"
#include "support/filecontents.h"
#include "support/scopedtempdir.h"

namespace {

namespace fs = std::filesystem;

const char* const kName = "data.bin";

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void WriteNew(const std::string& text) {
    CSafeFile safe(kName);
    safe.File().Write(text.data(), text.size());
    safe.Commit();
}

class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : m_old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_old); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_old;
};

class SafeFileTest : public ::testing::Test {
protected:
    ScopedTempDir m_dir;
};

// The new file takes the old one's place with the old one's permissions, so a data file that
// others may read stays readable to them.
TEST_F(SafeFileTest, TheNewFileHasTheOldPermissionsOrThoseOfAPlainCreate) {
    struct Case {
        const char* name;
        std::optional<mode_t> old;
        mode_t umask;
        mode_t after;
    };
    const Case cases[] = {
        {"old file 0640", 0640, 022, 0640},
        {"old file 0604", 0604, 077, 0604},
        {"new file, umask 027", std::nullopt, 027, 0640},
        {"new file, umask 002", std::nullopt, 002, 0664},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(kName);
        if (c.old) {
            std::ofstream(kName) << "old";
            fs::permissions(kName, static_cast<fs::perms>(*c.old));
        }
        const ScopedUmask mask(c.umask);
        WriteNew("new");
        EXPECT_EQ(ModeOf(kName), c.after);
        EXPECT_EQ(ReadAll(kName), "new");
        EXPECT_EQ(NamesIn("."), std::vector<std::string>{kName});
    }
}

// A rename that fails is a failure, and the temporary file goes with the object.
TEST_F(SafeFileTest, ARenameThatFailsThrowsAndLeavesNoTemporaryFile) {
    fs::create_directories(std::string(kName) + "/inside");
    EXPECT_THROW(WriteNew("new"), CFileException);
    EXPECT_EQ(NamesIn("."), std::vector<std::string>{kName});
    EXPECT_TRUE(fs::is_directory(std::string(kName) + "/inside"));
}

// The link stays a link; the new bytes, laid over the old ones, replace its target.
TEST_F(SafeFileTest, ALinkIsWrittenThroughToItsTarget) {
    fs::create_directory("real");
    std::ofstream("real/target.bin") << "old bytes!";
    fs::create_symlink("real/target.bin", kName);
    WriteNew("new");
    EXPECT_TRUE(fs::is_symlink(kName));
    EXPECT_EQ(ReadAll("real/target.bin"), "new bytes!");
    EXPECT_EQ(NamesIn("real"), std::vector<std::string>{"target.bin"});
    EXPECT_EQ(NamesIn("."), (std::vector<std::string>{kName, "real"}));
}

}  // namespace

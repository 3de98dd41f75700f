/*
 * Tests CFile's open modes, reading and writing, its refusal of folders and pipes, and how the
 * readOnly attribute of CFileStatus maps onto POSIX write permission bits. Each test works inside
 * the fixture's temporary directory.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/storage/file.h"
#include "support/scopedtempdir.h"

namespace {

namespace fs = std::filesystem;

const char* const kName = "data.bin";

// Masking with 07777 drops the file-type bits of st_mode, leaving values comparable with octal
// modes such as 0444.
mode_t PermissionsOf(const char* name) {
    struct stat info {};
    EXPECT_EQ(::stat(name, &info), 0);
    return info.st_mode & 07777;
}

class FileTest : public ::testing::Test {
protected:
    ScopedTempDir m_dir;
};

TEST_F(FileTest, CreatesAMissingFileOnlyWhenAsked) {
    CFile file;
    // Without modeCreate a missing file fails to open and nothing is made.
    EXPECT_FALSE(file.Open(kName, CFile::modeReadWrite));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(fs::exists(kName));
    EXPECT_TRUE(file.Open(kName, CFile::modeReadWrite | CFile::modeCreate));
    EXPECT_EQ(file.GetLength(), 0u);
    EXPECT_TRUE(fs::is_regular_file(kName));
}

TEST_F(FileTest, OpeningNeverTruncates) {
    std::ofstream(kName) << "hello";
    // Adding 0u turns the lone flag into an unsigned, so all three list elements share one type.
    for (const unsigned flags : {CFile::modeReadWrite | CFile::modeCreate,
                                 CFile::modeWrite | CFile::modeCreate, 0u + CFile::modeRead}) {
        CFile file;
        ASSERT_TRUE(file.Open(kName, flags));
        // 5 is the length of "hello": no mode truncated the file.
        EXPECT_EQ(file.GetLength(), 5u);
    }
}

TEST_F(FileTest, WritesReadsBackAndReadsShortAtTheEnd) {
    CFile file;
    ASSERT_TRUE(file.Open(kName, CFile::modeReadWrite | CFile::modeCreate));
    file.Write("abcdef", 6);
    EXPECT_EQ(file.GetPosition(), 6u);
    file.SeekToBegin();
    char buffer[10] = {};
    EXPECT_EQ(file.Read(buffer, 4), 4u);
    // At position 4 of 6 bytes only 2 remain, so asking for 6 returns 2; the zeroed buffer ends
    // the string after "abcdef".
    EXPECT_EQ(file.Read(buffer + 4, 6), 2u);
    EXPECT_EQ(std::string(buffer), "abcdef");
    // At the end a read returns 0.
    EXPECT_EQ(file.Read(buffer, 1), 0u);
    file.Close();
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(FileTest, WritingAFileOpenForReadingThrows) {
    std::ofstream(kName) << "x";
    CFile file;
    ASSERT_TRUE(file.Open(kName, CFile::modeRead));
    EXPECT_THROW(file.Write("y", 1), CFileException);
}

TEST_F(FileTest, FoldersAndPipesAreNotFiles) {
    fs::create_directory("folder");
    ASSERT_EQ(::mkfifo("pipe", 0666), 0);
    for (const char* name : {"folder", "pipe"}) {
        for (const unsigned flags : {0u + CFile::modeRead, 0u + CFile::modeReadWrite}) {
            CFile file;
            EXPECT_FALSE(file.Open(name, flags)) << name;  // and a pipe does not hang the open
        }
    }
}

// Read-only is carried by the write permission bits: setting it removes them all, clearing
// it gives the owner write again; hidden has no meaning here.
TEST_F(FileTest, ReadOnlyAttributeIsTheWritePermissionBits) {
    struct Case {
        mode_t before;
        std::uint8_t attribute;
        mode_t after;
    };
    // Setting readOnly clears every write bit (0750 becomes 0550); clearing it adds only the
    // owner's (0440 becomes 0640, and 0664 stays 0664).
    const Case cases[] = {
        {0666, CFile::readOnly, 0444}, {0750, CFile::readOnly | CFile::hidden, 0550},
        {0444, CFile::normal, 0644},   {0440, CFile::hidden, 0640},
        {0664, CFile::normal, 0664},   {0400, CFile::readOnly, 0400},
    };
    std::ofstream(kName) << "x";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.before << " -> " << c.after);
        fs::permissions(kName, static_cast<fs::perms>(c.before));
        CFileStatus status;
        ASSERT_TRUE(CFile::GetStatus(kName, status));
        // GetStatus reports readOnly exactly when none of the 0222 bits is set: 0400 reads as
        // readOnly, 0640 as normal.
        EXPECT_EQ(status.m_attribute, (c.before & 0222) ? CFile::normal : CFile::readOnly);
        status.m_attribute = c.attribute;
        // A zero time leaves the time stamp alone, so only the attribute is applied.
        status.m_mtime = 0;
        CFile::SetStatus(kName, status);
        EXPECT_EQ(PermissionsOf(kName), c.after);
    }
}

TEST_F(FileTest, SetStatusChangesTheTimeStampOnlyWhenGivenOne) {
    std::ofstream(kName) << "x";
    // A fixed, known time to compare against after SetStatus.
    const auto old = fs::file_time_type(std::chrono::seconds(1'000'000'000));
    fs::last_write_time(kName, old);
    CFileStatus status;
    status.m_attribute = CFile::readOnly | CFile::hidden;
    CFile::SetStatus(kName, status);
    EXPECT_EQ(fs::last_write_time(kName), old);

    // A nonzero m_mtime is applied and read back as the same number.
    status.m_mtime = 1'500'000'000;
    CFile::SetStatus(kName, status);
    CFileStatus after;
    ASSERT_TRUE(CFile::GetStatus(kName, after));
    EXPECT_EQ(after.m_mtime, 1'500'000'000);
}

TEST_F(FileTest, StatusOfAMissingFileFails) {
    CFileStatus status;
    EXPECT_FALSE(CFile::GetStatus(kName, status));
    // The two calls fail differently: GetStatus returns false, while SetStatus throws.
    EXPECT_THROW(CFile::SetStatus(kName, status), CFileException);
    CFile closed;
    // A CFile that was never opened has no status either.
    EXPECT_FALSE(closed.GetStatus(status));
}

}  // namespace

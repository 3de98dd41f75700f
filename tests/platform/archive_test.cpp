#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <string>

#include "platform/storage/archive.h"
#include "platform/storage/file.h"
#include "support/scopedtempdir.h"

// The largest single allocation since the last reset, so that a test can show that a length
// read from a file never turns into an allocation of that size.
namespace {
std::size_t g_largestAllocation = 0;
}  // namespace

void* operator new(std::size_t size) {
    g_largestAllocation = std::max(g_largestAllocation, size);
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace {

const char* const kName = "archive.bin";

std::string ReadAll() {
    std::ifstream in(kName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& bytes) {
    std::ofstream(kName, std::ios::binary) << bytes;
}

// Stores through an archive and returns the bytes the file then holds.
template <typename Fn>
std::string Stored(Fn&& store) {
    CFile file;
    EXPECT_TRUE(file.Open(kName, CFile::modeReadWrite | CFile::modeCreate));
    {
        CArchive ar(&file, CArchive::store);
        store(ar);
        ar.Close();
    }
    file.Close();
    return ReadAll();
}

// The cause of the archive error that `fn` throws, or -1 without one.
template <typename Fn>
int CauseOf(Fn&& fn) {
    try {
        fn();
    } catch (const CArchiveException& error) {
        return error.m_cause;
    }
    return -1;
}

// Loads from the given bytes; returns the cause of the archive error, or -1 without one.
// An error must leave the archive reporting a failed load.
template <typename Fn>
int Loaded(const std::string& bytes, Fn&& load) {
    WriteAll(bytes);
    CFile file;
    EXPECT_TRUE(file.Open(kName, CFile::modeRead));
    CArchive ar(&file, CArchive::load);
    const int cause = CauseOf([&] { load(ar); });
    EXPECT_TRUE(cause == -1 || ar.LoadFailed());
    return cause;
}

class ArchiveTest : public ::testing::Test {
protected:
    ScopedTempDir m_dir;
};

TEST_F(ArchiveTest, StoresLittleEndianFieldsWithoutGapsAndLoadsThemBack) {
    const std::string expected(
        "\xFE\xFF\xFF\xFF"
        "\x78\x56\x34\x12"
        "\xAB\xF7\x03"
        "abc",
        14);
    EXPECT_EQ(Stored([](CArchive& ar) {
                  ar << std::int32_t{-2} << std::int32_t{0x12345678} << std::uint8_t{0xAB} << '\xF7'
                     << std::string("abc");
              }),
              expected);

    std::int32_t negative = 0, positive = 0;
    std::uint8_t byte = 0;
    char sign = 0;
    std::string text;
    EXPECT_EQ(Loaded(expected,
                     [&](CArchive& ar) {
                         ar >> negative >> positive >> byte >> sign >> text;
                         EXPECT_FALSE(ar.LoadFailed());
                     }),
              -1);
    EXPECT_EQ(negative, -2);
    EXPECT_EQ(positive, 0x12345678);
    EXPECT_EQ(byte, 0xAB);
    EXPECT_EQ(sign, '\xF7');
    EXPECT_EQ(text, "abc");
}

TEST_F(ArchiveTest, StringLengthTakesOneThreeOrSevenBytes) {
    struct Case {
        std::size_t length;
        std::string prefix;
    };
    const Case cases[] = {
        {0, std::string(1, '\0')},
        {254, "\xFE"},
        {255, std::string("\xFF\xFF\x00", 3)},
        {65533, "\xFF\xFD\xFF"},
        {65534, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
        {70000, std::string("\xFF\xFF\xFF\x70\x11\x01\x00", 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'k');
        // The value after the string shows that loading carries on at the right byte, also
        // across the archive's buffer.
        const std::string bytes = Stored([&](CArchive& ar) { ar << text << std::int32_t{7}; });
        EXPECT_EQ(bytes, c.prefix + text + std::string("\x07\x00\x00\x00", 4));
        std::string loaded;
        std::int32_t after = 0;
        EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { ar >> loaded >> after; }), -1);
        EXPECT_EQ(loaded, text);
        EXPECT_EQ(after, 7);
    }
}

// A value whose bytes run out throws and is left as it was. Where the archive then stands
// decides what the next record reads: a string whose length runs past the end has read on to
// the end of the file, while bytes too few for a length or a number are still there.
TEST_F(ArchiveTest, LoadingPastTheEndThrowsLeavesTheValueAndStandsWhereTheFrameworkStands) {
    constexpr int kAtEnd = -1;
    struct Case {
        const char* name;
        std::string bytes;
        int nextByte;  // what a byte read after the failed string gives, or kAtEnd
    };
    const Case cases[] = {
        {"nothing", "", kAtEnd},
        {"one-byte length past the end",
         "\x05"
         "abc",
         kAtEnd},
        {"16-bit length cut", "\xFF\x10", 0x10},
        {"16-bit length past the end", std::string("\xFF\x00\x01", 3) + "abcdefgh", kAtEnd},
        {"32-bit length cut", "\xFF\xFF\xFF\x10\x00", 0x10},
        {"32-bit length past the end", std::string("\xFF\xFF\xFF\x00\x01\x00\x00", 7) + "abcdefgh",
         kAtEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = "kept";
        int nextByte = kAtEnd;
        bool bLoadFailed = false;
        EXPECT_EQ(Loaded(c.bytes,
                         [&](CArchive& ar) {
                             EXPECT_EQ(CauseOf([&] { ar >> text; }), CArchiveException::endOfFile);
                             bLoadFailed = ar.LoadFailed();
                             std::uint8_t byte = 0;
                             ar >> byte;
                             nextByte = byte;
                         }),
                  c.nextByte == kAtEnd ? CArchiveException::endOfFile : -1);
        EXPECT_EQ(text, "kept");
        EXPECT_EQ(nextByte, c.nextByte);
        EXPECT_TRUE(bLoadFailed);
    }
    std::int32_t number = 5;
    std::uint8_t firstByte = 0;
    EXPECT_EQ(Loaded("\x01\x02\x03",
                     [&](CArchive& ar) {
                         EXPECT_EQ(CauseOf([&] { ar >> number; }), CArchiveException::endOfFile);
                         ar >> firstByte;
                     }),
              -1);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(firstByte, 1);
    char sign = 'x';
    EXPECT_EQ(Loaded("", [&](CArchive& ar) { ar >> sign; }), CArchiveException::endOfFile);
    EXPECT_EQ(sign, 'x');
}

TEST_F(ArchiveTest, HugeLengthIsAnErrorBeforeAnyAllocation) {
    const std::string bytes = std::string("\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 7) + "short";
    std::string text;
    g_largestAllocation = 0;
    EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { ar >> text; }), CArchiveException::endOfFile);
    EXPECT_LT(g_largestAllocation, std::size_t{1} << 20);
}

TEST_F(ArchiveTest, WideCharacterMarkerIsBadData) {
    std::string text = "kept";
    EXPECT_EQ(Loaded(std::string("\xFF\xFE\xFF\x03"
                                 "abc",
                                 7),
                     [&](CArchive& ar) { ar >> text; }),
              CArchiveException::badData);
    EXPECT_EQ(text, "kept");
}

TEST_F(ArchiveTest, StoringWritesOnFlushAndWhenDestroyed) {
    CFile file;
    ASSERT_TRUE(file.Open(kName, CFile::modeReadWrite | CFile::modeCreate));
    {
        CArchive ar(&file, CArchive::store);
        ar << std::int32_t{1};
        EXPECT_EQ(file.GetLength(), 0u);
        ar.Flush();
        EXPECT_EQ(file.GetLength(), 4u);
        ar << std::string("ab");
    }
    EXPECT_EQ(file.GetLength(), 7u);
}

TEST_F(ArchiveTest, FailedWriteIsAnArchiveError) {
    WriteAll("");
    CFile file;
    ASSERT_TRUE(file.Open(kName, CFile::modeRead));
    CArchive ar(&file, CArchive::store);
    ar << std::int32_t{1};
    try {
        ar.Flush();
        ADD_FAILURE() << "a write to a file open for reading succeeded";
    } catch (const CArchiveException& error) {
        EXPECT_EQ(error.m_cause, CArchiveException::writeFailed);
    }
}

}  // namespace

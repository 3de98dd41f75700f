/*
 * Checks how CEqnGen::UpdateSettingsFile loads (argument 1) and writes (argument 0) the settings
 * file inside a scratch directory. Record builds the expected bytes from a Stored snapshot: a
 * length byte and leading text, eleven little-endian int32 fields, the two sign bytes, then a
 * length byte and trailer. StoredOf and Apply move a snapshot to and from a generator through one
 * member-pointer table, so both follow file order. The cases cover creation, writing, cut or
 * malformed files, read-only and time-stamp handling, a folder in the file's place, and loaded
 * extremes reaching the equation generator.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "equations/eqngen.h"
#include "equations/random.h"
#include "support/randomstate.h"
#include "support/scopedtempdir.h"
#include "support/textvalue.h"

namespace {

namespace fs = std::filesystem;

const char* const kFileName = "mfalggen.plp";
const std::string kHeader =
    "Please do not change this file! Game state and other user information will be stored "
    "here. Data Begin: 088*0999(((";
const std::string kTrailer = "3)))9OAA";

// The stored fields in file order: eleven int32 values, then the division and the
// multiplication sign.
struct Stored {
    std::array<std::int32_t, 11> ints;
    char divSign;
    char mulSign;
};

// Member pointers in file order; StoredOf and Apply share this table, so reordering it changes the
// expected layout in both directions.
constexpr std::int32_t CEqnGen::*kIntFields[] = {
    &CEqnGen::m_bUseAdd,       &CEqnGen::m_bUseSub,    &CEqnGen::m_bUseMul,   &CEqnGen::m_bUseDiv,
    &CEqnGen::m_bPositiveOnly, &CEqnGen::m_bThreeTerm, &CEqnGen::m_nFirstMin, &CEqnGen::m_nFirstMax,
    &CEqnGen::m_nAddMin,       &CEqnGen::m_nAddMax,    &CEqnGen::m_bAbsolute,
};

// The snapshot a default-built CEqnGen produces, compared byte for byte in the writing test.
const Stored kDefaults = {{1, 1, 1, 1, 0, 0, 1, 9, 1, 9, 0}, '\xF7', 'x'};

Stored StoredOf(const CEqnGen& gen) {
    Stored stored{};
    for (std::size_t i = 0; i < stored.ints.size(); ++i) {
        stored.ints[i] = gen.*kIntFields[i];
    }
    stored.divSign = gen.m_cDivSign;
    stored.mulSign = gen.m_cMulSign;
    return stored;
}

void Apply(const Stored& stored, CEqnGen& gen) {
    for (std::size_t i = 0; i < stored.ints.size(); ++i) {
        gen.*kIntFields[i] = stored.ints[i];
    }
    gen.m_cDivSign = stored.divSign;
    gen.m_cMulSign = stored.mulSign;
}

// Little-endian, low byte first: 258 becomes 02 01 00 00, and -1 becomes four 0xFF bytes through
// the unsigned cast.
void AppendInt32(std::string& bytes, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>(bits >> shift & 0xFF);
    }
}

// Byte 0x72 (114, the header's length) and the header fill offsets 0 to 114, the ints 115 to 158,
// the signs 159 and 160, then byte 0x08 and the eight-character trailer, 170 bytes in all.
std::string Record(const Stored& stored) {
    std::string bytes = '\x72' + kHeader;
    for (const std::int32_t value : stored.ints) {
        AppendInt32(bytes, value);
    }
    bytes += stored.divSign;
    bytes += stored.mulSign;
    return bytes + '\x08' + kTrailer;
}

std::string ReadAll(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Removes any earlier file first, since the last write may have left it read-only and the ofstream
// could not open it then; a failed remove is ignored.
void WriteAll(const char* name, const std::string& bytes) {
    std::error_code error;
    fs::remove(name, error);
    std::ofstream(name, std::ios::binary) << bytes;
}

// Read-only here means stat succeeds and none of the owner, group or other write bits (0222) is
// set.
bool IsReadOnly(const char* name) {
    struct stat info {};
    return ::stat(name, &info) == 0 && (info.st_mode & 0222) == 0;
}

CEqnGen WithStored(const Stored& stored) {
    CEqnGen gen;
    Apply(stored, gen);
    return gen;
}

void ExpectStored(const CEqnGen& gen, const Stored& expected) {
    const Stored actual = StoredOf(gen);
    EXPECT_EQ(actual.ints, expected.ints);
    EXPECT_EQ(actual.divSign, expected.divSign);
    EXPECT_EQ(actual.mulSign, expected.mulSign);
}

// Every field differs between kOld and kNew, so each test can tell exactly which fields a load
// replaced.
const Stored kOld = {{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111}, 'a', 'b'};
const Stored kNew = {{0, 1, 0, 1, 1, 1, 2, 12, 3, 7, 1}, '/', '*'};

TEST(SettingsFile, FirstUseCreatesAnEmptyReadOnlyFileAndKeepsTheSettings) {
    ScopedTempDir dir;
    CEqnGen gen = WithStored(kOld);
    for (int use = 0; use < 2; ++use) {
        gen.UpdateSettingsFile(1);
        EXPECT_TRUE(fs::is_regular_file(kFileName));
        EXPECT_EQ(fs::file_size(kFileName), 0u);
        EXPECT_TRUE(IsReadOnly(kFileName));
        ExpectStored(gen, kOld);
    }
}

TEST(SettingsFile, WritingGivesThe170ByteRecordAndLoadsBack) {
    ScopedTempDir dir;
    CEqnGen defaults;
    defaults.UpdateSettingsFile(0);
    EXPECT_EQ(ReadAll(kFileName), Record(kDefaults));
    EXPECT_EQ(Record(kDefaults).size(), 170u);
    EXPECT_TRUE(IsReadOnly(kFileName));

    CEqnGen changed = WithStored(kNew);
    changed.UpdateSettingsFile(0);  // through the read-only attribute left by the first write
    EXPECT_EQ(ReadAll(kFileName), Record(kNew));
    EXPECT_TRUE(IsReadOnly(kFileName));

    CEqnGen loaded;
    loaded.UpdateSettingsFile(1);
    ExpectStored(loaded, kNew);
    EXPECT_TRUE(IsReadOnly(kFileName));
}

TEST(SettingsFile, WritingOverALongerFileKeepsItsTail) {
    ScopedTempDir dir;
    const std::string tail(130, 'Z');
    // 170 filler bytes stand where the record goes; the 130 after them must survive, because
    // writing does not shorten the file.
    WriteAll(kFileName, std::string(170, 'Q') + tail);
    WithStored(kNew).UpdateSettingsFile(0);
    EXPECT_EQ(ReadAll(kFileName), Record(kNew) + tail);
    CEqnGen loaded;
    loaded.UpdateSettingsFile(1);
    ExpectStored(loaded, kNew);
}

// A file cut anywhere: the fields wholly inside it take their stored values, the rest keep
// the values held before.
TEST(SettingsFile, LoadingAPrefixChangesOnlyTheFieldsItHolds) {
    ScopedTempDir dir;
    const std::string record = Record(kNew);
    for (std::size_t cut = 0; cut <= record.size(); ++cut) {
        SCOPED_TRACE("first " + std::to_string(cut) + " bytes");
        WriteAll(kFileName, record.substr(0, cut));
        CEqnGen gen = WithStored(kOld);
        gen.UpdateSettingsFile(1);
        Stored expected = kOld;
        for (std::size_t i = 0; i < expected.ints.size(); ++i) {
            // Field i is whole once the cut reaches 115 plus four bytes for each field up to and
            // including it: a cut of 119 keeps only m_bUseAdd, and a cut of 159 keeps all eleven.
            if (cut >= 115 + 4 * (i + 1)) {
                expected.ints[i] = kNew.ints[i];
            }
        }
        // The signs sit at 159 and 160; the trailer after them is not needed for a full load.
        expected.divSign = cut >= 160 ? kNew.divSign : kOld.divSign;
        expected.mulSign = cut >= 161 ? kNew.mulSign : kOld.mulSign;
        ExpectStored(gen, expected);
        // A load never rewrites or trims the file, and it leaves even a zero-byte cut read-only.
        EXPECT_EQ(fs::file_size(kFileName), cut);
        EXPECT_TRUE(IsReadOnly(kFileName));
    }
}

TEST(SettingsFile, LeadingTextWithABadLengthLoadsNothing) {
    struct Case {
        const char* name;
        std::string prefix;
    };
    const Case cases[] = {
        {"one-byte length past the end", std::string(1, '\xFE')},
        {"16-bit length past the end", std::string("\xFF\x10\x27", 3)},
        {"32-bit length of 4 GiB", std::string("\xFF\xFF\xFF\xF0\xFF\xFF\xFF", 7)},
        {"wide-character marker", std::string("\xFF\xFE\xFF\x72", 4)},
    };
    ScopedTempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // substr(1) drops the 0x72 length byte, so each bad prefix sits in its place in front of
        // the same text.
        WriteAll(kFileName, c.prefix + Record(kNew).substr(1));
        CEqnGen gen = WithStored(kOld);
        gen.UpdateSettingsFile(1);
        ExpectStored(gen, kOld);
    }
}

TEST(SettingsFile, AttributeChangesLeaveTheTimeStampAlone) {
    ScopedTempDir dir;
    WithStored(kNew).UpdateSettingsFile(0);
    const auto stamp = fs::file_time_type(std::chrono::seconds(1'000'000'000));
    // The file is made writable only so its time stamp can be set; every write bit is removed
    // again before the load.
    fs::permissions(kFileName, fs::perms::owner_write, fs::perm_options::add);
    fs::last_write_time(kFileName, stamp);
    fs::permissions(kFileName,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    CEqnGen gen;
    gen.UpdateSettingsFile(1);
    ExpectStored(gen, kNew);
    // Loading from a read-only file leaves its modification time exactly as set.
    EXPECT_EQ(fs::last_write_time(kFileName), stamp);
    EXPECT_TRUE(IsReadOnly(kFileName));
}

TEST(SettingsFile, AFolderInItsPlaceIsGivenUpSilently) {
    ScopedTempDir dir;
    fs::create_directory(kFileName);
    // The owner may only read and search the folder, so nothing can be created inside it.
    fs::permissions(kFileName, fs::perms::owner_read | fs::perms::owner_exec);
    const fs::perms before = fs::status(kFileName).permissions();
    CEqnGen gen = WithStored(kOld);
    gen.UpdateSettingsFile(1);
    // Neither the load nor the write may replace the folder, change its permissions or alter the
    // settings.
    gen.UpdateSettingsFile(0);
    ExpectStored(gen, kOld);
    EXPECT_TRUE(fs::is_directory(kFileName));
    EXPECT_EQ(fs::status(kFileName).permissions(), before);
}

// Settings no dialog of the game can make: loaded from a file, every later call of the
// generator stays defined and ends, and every text it reports as found has its value.
TEST(SettingsFile, AnyStoredValuesKeepTheGeneratorSound) {
    RandomStateGuard random;
    // Cases cover reversed bounds, both 32-bit limits, all zeros, all negatives, flags outside 0
    // and 1, and sign bytes 0 and 0xFF; the load must keep them exactly as stored.
    const Stored cases[] = {
        {{1, 1, 1, 1, 0, 0, INT_MIN, INT_MAX, INT_MIN, INT_MAX, 0}, '\xF7', 'x'},
        {{1, 1, 1, 1, 1, 1, INT_MIN, INT_MAX, INT_MIN, INT_MAX, 1}, '\xF7', 'x'},
        {{1, 1, 1, 1, 0, 1, 9, 1, 9, 1, 0}, '\xF7', 'x'},
        {{1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 1}, '\xF7', 'x'},
        {{1, 1, 1, 1, 1, 0, -9, -1, -9, -1, 1}, '\xF7', 'x'},
        {{1, 1, 1, 1, 0, 1, INT_MAX - 2, INT_MAX, INT_MAX - 1, INT_MAX, 0}, '\xF7', 'x'},
        {{1, 1, 1, 1, 1, 1, INT_MIN, INT_MIN + 2, -1, 1, 1}, '/', '*'},
        {{0, 0, 1, 1, 0, 1, INT_MIN, INT_MIN + 1, -1, -1, 0}, '/', '*'},
        {{-1, INT_MIN, 2, INT_MAX, -1, INT_MIN, INT_MIN, -1, -1, INT_MIN, -1}, '\0', '\xFF'},
    };
    const int targets[] = {INT_MIN, INT_MIN + 1, -1000, -1, 0, 1, 2, 81, INT_MAX - 1, INT_MAX};
    ScopedTempDir dir;
    for (const Stored& stored : cases) {
        SCOPED_TRACE(::testing::PrintToString(stored.ints));
        WriteAll(kFileName, Record(stored));
        CEqnGen gen;
        gen.UpdateSettingsFile(1);
        ExpectStored(gen, stored);
        const TextSigns signs{.mul = gen.m_cMulSign, .div = gen.m_cDivSign, .variable = {}};
        for (int i = 0; i < 10; ++i) {
            random.Seed(static_cast<std::uint32_t>(i) * 7919u);
            for (const int target : targets) {
                std::string text;
                // A reported equation must give the target under both left-to-right reading and
                // operator precedence; a refusal leaves the target written as plain digits.
                if (gen.MakeEquation(target, text)) {
                    EXPECT_EQ(ValueOf(text, Reading::kLeftToRight, signs), target) << text;
                    EXPECT_EQ(ValueOf(text, Reading::kPrecedence, signs), target) << text;
                } else {
                    EXPECT_EQ(text, std::to_string(target));
                }
            }
            int value = 0;
            std::string text;
            // A problem is checked only left to right, and a failure must give the text Error! and
            // the value 0.
            if (gen.MakeProblem(value, text)) {
                EXPECT_EQ(ValueOf(text, Reading::kLeftToRight, signs), value) << text;
            } else {
                EXPECT_EQ(text, "Error!");
                EXPECT_EQ(value, 0);
            }
        }
    }
}

}  // namespace

/*
 * Round-trips CHighScoreTracker through CArchive on a real file inside a temporary folder, and
 * pins the byte layout. Each of the five entries is a name with a one-byte length prefix, then the
 * level, then the score, both as 32-bit little-endian values. Store creates the file and Load
 * reads it back. ReadFile and WriteFile bypass the archive to inspect or plant raw bytes. The
 * truncation test loads every prefix of a stored file over a distinct old table and compares the
 * result with ExpectedAfterCut.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/storage/archive.h"
#include "platform/storage/file.h"
#include "scores/highscoretracker.h"
#include "support/scopedtempdir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The table's transfer through real archives on real files in a folder of its own.
class HighScoreFileTest : public ::testing::Test {
protected:
    void Store(CHighScoreTracker& table) {
        CFile file;
        // modeCreate empties any file already at the path, so no older content lingers.
        ASSERT_TRUE(file.Open(m_path, CFile::modeCreate | CFile::modeReadWrite));
        CArchive ar(&file, CArchive::store);
        table.Serialize(ar);
        ar.Close();
        file.Close();
    }
    void Load(CHighScoreTracker& table) {
        CFile file;
        ASSERT_TRUE(file.Open(m_path, CFile::modeRead));
        CArchive ar(&file, CArchive::load);
        table.Serialize(ar);
        ar.Close();
    }
    Bytes ReadFile() const {
        std::ifstream in(m_path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    void WriteFile(const Bytes& bytes) const {
        std::filesystem::remove(m_path);
        std::ofstream out(m_path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    ScopedTempDir m_dir;
    std::string m_path = "table.plp";
};

CHighScoreTracker Table(std::array<std::string, 5> names, std::array<int, 5> scores,
                        std::array<int, 5> levels) {
    CHighScoreTracker table;
    table.m_strNames = std::move(names);
    table.m_nScores = scores;
    table.m_nLevels = levels;
    return table;
}

// Distinct in every field, with an empty and a thirty-character name and extreme scores.
CHighScoreTracker Played() {
    // The scores include the largest and smallest int, written as -2147483647 - 1 because the
    // literal 2147483648 does not fit an int.
    return Table({"Ann", "", std::string(30, 'z'), "Zo\xEB", "Bo"},
                 {2147483647, 120, 0, -1, -2147483647 - 1}, {21, 9, 1, 3, 2});
}

void ExpectSameTable(const CHighScoreTracker& actual, const CHighScoreTracker& expected) {
    EXPECT_EQ(actual.m_strNames, expected.m_strNames);
    EXPECT_EQ(actual.m_nScores, expected.m_nScores);
    EXPECT_EQ(actual.m_nLevels, expected.m_nLevels);
}

// A table that read the first `cut` bytes of `stored` over `old`: each field counts once all its
// bytes are in the file, in the order name, level, score of each entry.
CHighScoreTracker ExpectedAfterCut(const CHighScoreTracker& stored, CHighScoreTracker old,
                                   std::size_t cut) {
    std::size_t end = 0;
    // Adds the field's size to a running end offset and copies the stored value only if the whole
    // field lies within the cut. For example, with "Ann" first, its name ends at 4, its level at 8
    // and its score at 12. A cut of 7 therefore takes the name but keeps the old level 4 and the
    // old score 11.
    const auto take = [&](auto& field, const auto& value, std::size_t size) {
        end += size;
        if (end <= cut) {
            field = value;
        }
    };
    for (int i = 0; i < CHighScoreTracker::kEntries; ++i) {
        // A name takes one length byte plus its characters.
        take(old.m_strNames[i], stored.m_strNames[i], 1 + stored.m_strNames[i].size());
        take(old.m_nLevels[i], stored.m_nLevels[i], 4);
        take(old.m_nScores[i], stored.m_nScores[i], 4);
    }
    return old;
}

TEST_F(HighScoreFileTest, StoredTableLoadsBackUnchanged) {
    CHighScoreTracker stored = Played();
    Store(stored);

    CHighScoreTracker loaded;
    Load(loaded);
    ExpectSameTable(loaded, Played());
}

TEST_F(HighScoreFileTest, DefaultTableIsFiveEntriesOfNameLevelScore) {
    CHighScoreTracker table;
    Store(table);

    // Each entry is 20 bytes: length 11 and "Lily P Toad", then level 1, then score 0. Five
    // entries make 100 bytes.
    const Bytes entry = {11,  'L', 'i', 'l', 'y', ' ', 'P', ' ', 'T', 'o',
                         'a', 'd', 1,   0,   0,   0,   0,   0,   0,   0};
    Bytes expected;
    for (int i = 0; i < 5; ++i) {
        expected.insert(expected.end(), entry.begin(), entry.end());
    }
    EXPECT_EQ(ReadFile(), expected);
}

TEST_F(HighScoreFileTest, EntryFieldsAreNameThenLevelThenScoreLittleEndian) {
    CHighScoreTracker table =
        Table({"Al", "", "", "", ""}, {0x01020304, 0, 0, 0, 0}, {-2, 1, 1, 1, 1});
    Store(table);

    const Bytes bytes = ReadFile();
    ASSERT_GE(bytes.size(), 11u);
    const Bytes first(bytes.begin(), bytes.begin() + 11);
    // The level -2 is written as FE FF FF FF before the score 0x01020304, which is written as 04
    // 03 02 01.
    EXPECT_EQ(first, (Bytes{2, 'A', 'l', 0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01}));
}

TEST_F(HighScoreFileTest, FileCutShortLoadsWhatItHoldsAndKeepsTheRest) {
    CHighScoreTracker played = Played();
    Store(played);
    const Bytes whole = ReadFile();
    const CHighScoreTracker old =
        Table({"o1", "o2", "o3", "o4", "o5"}, {11, 12, 13, 14, 15}, {4, 5, 6, 7, 8});

    // Every cut shorter than the whole file is tried, starting with an empty file.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE("file cut to " + std::to_string(cut) + " bytes");
        WriteFile(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
        // Starting from a copy of the old table makes any field the load did not replace visible
        // in the comparison.
        CHighScoreTracker loaded = old;
        Load(loaded);

        ExpectSameTable(loaded, ExpectedAfterCut(played, old, cut));
    }
}

}  // namespace

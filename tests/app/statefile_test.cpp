#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/document/datafilenotice.h"
#include "app/document/difficultydlg.h"
#include "app/document/eqnsettingsdlg.h"
#include "app/document/plopperdoc.h"
#include "docfixture.h"
#include "scores/highscoredlg.h"
#include "support/scopedunprivileged.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kStateFile = CPlopperDoc::kStateFile;
constexpr const char* kSettingsFile = "mfalggen.plp";

constexpr fs::perms kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec |
                                      fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec;

class StateFileTest : public DocFixture {
protected:
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& message : m_host.m_messages) {
            texts.push_back(message.text);
        }
        return texts;
    }
    static std::string InThisFolder(const std::string& name) {
        return (fs::current_path() / name).string();
    }
};

const std::vector<Entry> kPlayed = {{std::string(30, 'A'), 9, 990},
                                    {std::string(30, 'B'), 8, 880},
                                    {std::string(30, 'C'), 7, 770},
                                    {std::string(30, 'D'), 6, 660},
                                    {std::string(30, 'E'), 5, 550}};

void ExpectTable(const CHighScoreTracker& table, const std::vector<Entry>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(table.m_strNames[i], entries[i].name) << i;
        EXPECT_EQ(table.m_nLevels[i], entries[i].level) << i;
        EXPECT_EQ(table.m_nScores[i], entries[i].score) << i;
    }
}

// What a document loads from a state file of the given entries and Play Hard flag cut to `cut`
// bytes, by the framework's reading: each record stops at its first error and the next one
// reads on from where the archive stands. A string whose length runs past the end has read on
// to the end of the file; a number whose bytes run out leaves them there.
struct Loaded {
    std::vector<Entry> table;
    int bPlayHard;
};
Loaded LoadedFromCut(const std::vector<Entry>& stored, int bPlayHard, std::size_t cut) {
    Loaded loaded{std::vector<Entry>(5, {"Lily P Toad", 1, 0}), 0};
    std::size_t at = 0;
    const auto string = [&](std::size_t length) {
        if (at + 1 > cut) {
            return false;
        }
        if (at + 1 + length > cut) {
            at = cut;
            return false;
        }
        at += 1 + length;
        return true;
    };
    const auto number = [&] {
        if (at + 4 > cut) {
            return false;
        }
        at += 4;
        return true;
    };
    if (string(117)) {
        string(17);
    }
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (!string(stored[i].name.size())) {
            break;
        }
        loaded.table[i].name = stored[i].name;
        if (!number()) {
            break;
        }
        loaded.table[i].level = stored[i].level;
        if (!number()) {
            break;
        }
        loaded.table[i].score = stored[i].score;
    }
    if (number()) {
        loaded.bPlayHard = bPlayHard;
    }
    return loaded;
}

TEST_F(StateFileTest, AFileCutAnywhereLoadsWhatTheFrameworkWouldLoad) {
    const Bytes whole = StateFile(kPlayed, 1);
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
        SCOPED_TRACE("cut to " + std::to_string(cut) + " bytes");
        RemoveFiles();
        WriteBytes(kStateFile, Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)));
        const CPlopperDoc doc;
        const Loaded expected = LoadedFromCut(kPlayed, 1, cut);
        ExpectTable(doc.m_board.m_HighScores, expected.table);
        EXPECT_EQ(doc.m_board.m_bPlayHard, expected.bPlayHard);
        if (::testing::Test::HasFailure()) {
            break;  // one cut's report is enough to see the fault
        }
    }
}

// A length byte of 0xFF announces a longer length, here one far past the end of the file: the
// record reads on to the end, and every later one keeps its values.
TEST_F(StateFileTest, ALengthPastTheEndLeavesEveryLaterRecordAsItWas) {
    const struct {
        const char* what;
        std::size_t at;
    } cases[] = {{"the leading text's length", 0}, {"the first name's length", 136}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveFiles();
        Bytes bytes = StateFile(kPlayed, 1);
        bytes[c.at] = 0xFF;
        WriteBytes(kStateFile, bytes);
        const CPlopperDoc doc;
        ExpectTable(doc.m_board.m_HighScores, std::vector<Entry>(5, {"Lily P Toad", 1, 0}));
        EXPECT_EQ(doc.m_board.m_bPlayHard, 0);
    }
}

// Before a state file that did not load whole is first written over, its bytes are kept beside
// it, never over an earlier copy, and the player is told once where they are. A new (empty) file
// or a whole one with old bytes after the record is not damaged.
TEST_F(StateFileTest, ADamagedFileIsKeptAsideBeforeItIsFirstWrittenOver) {
    Bytes lengthBroken = StateFile(kPlayed, 1);
    lengthBroken[136] = 0xFF;
    const Bytes whole = StateFile(kPlayed, 1);
    Bytes withOldTail = whole;
    withOldTail.insert(withOldTail.end(), 50, 'x');
    const Bytes earlierCopy = {'e', 'a', 'r', 'l', 'i', 'e', 'r'};
    const struct {
        const char* what;
        Bytes bytes;
        bool bEarlierCopy;
        const char* keptAs;  // nullptr: nothing is kept
    } cases[] = {
        {"a length past the end", lengthBroken, false, "MFALGI.plp.damaged"},
        {"cut inside the third name", Bytes(whole.begin(), whole.begin() + 200), true,
         "MFALGI.plp.damaged.1"},
        {"new and empty", {}, false, nullptr},
        {"whole, with old bytes after it", withOldTail, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveFiles();
        m_host.m_messages.clear();
        WriteBytes(kStateFile, c.bytes);
        std::vector<std::string> files = {kStateFile};
        if (c.bEarlierCopy) {
            WriteBytes("MFALGI.plp.damaged", earlierCopy);
            files.push_back("MFALGI.plp.damaged");
        }
        CPlopperDoc doc;
        EXPECT_EQ(Messages(), std::vector<std::string>{});  // reading alone tells nothing
        doc.OnOptionsHighScores();
        doc.OnOptionsHighScores();
        if (c.keptAs != nullptr) {
            files.push_back(c.keptAs);
            EXPECT_EQ(ReadBytes(c.keptAs), c.bytes);
            EXPECT_EQ(Messages(), std::vector<std::string>{
                                      "Your high score file was damaged; it is kept as it was in " +
                                      InThisFolder(c.keptAs) + "."});
        } else {
            EXPECT_EQ(Messages(), std::vector<std::string>{});
        }
        if (c.bEarlierCopy) {
            EXPECT_EQ(ReadBytes("MFALGI.plp.damaged"), earlierCopy);
        }
        std::sort(files.begin(), files.end());
        EXPECT_EQ(FileNames(), files);
        m_host.m_shownTemplates.clear();
    }
}

// Damaged and foreign files never stop the game: each record loads what it can, in order, and
// keeps its old values from the first field that is not there.
TEST_F(StateFileTest, DamagedFilesLoadWhatTheyHoldAndKeepTheRest) {
    Bytes markersOnly;
    PutString(markersOnly, "Some other header");
    PutString(markersOnly, "tail");
    Bytes oneEntry = markersOnly;
    PutString(oneEntry, "Ann");
    PutInt(oneEntry, 4);
    Bytes hugePrefix = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'x'};
    const Bytes full = StateFile(kPlayed, 1);
    const struct {
        const char* what;
        Bytes bytes;
        std::string firstName;
        int firstLevel;
        int firstScore;
        int bPlayHard;
    } cases[] = {
        {"markers only", markersOnly, "Lily P Toad", 1, 0, 0},
        {"one entry cut after its level", oneEntry, "Ann", 4, 0, 0},
        {"a length past the end", hugePrefix, "Lily P Toad", 1, 0, 0},
        {"cut before the Play Hard flag", Bytes(full.begin(), full.end() - 2), kPlayed[0].name, 9,
         990, 0},
        {"a foreign text file", Bytes(2000, 'q'), std::string(30, 'q'), 0x71717171, 0x71717171, 1},
    };
    for (const auto& c : cases) {
        RemoveFiles();
        WriteBytes(kStateFile, c.bytes);
        const CPlopperDoc doc;
        EXPECT_EQ(doc.m_board.m_HighScores.m_strNames[0].substr(0, 30), c.firstName) << c.what;
        EXPECT_EQ(doc.m_board.m_HighScores.m_nLevels[0], c.firstLevel) << c.what;
        EXPECT_EQ(doc.m_board.m_HighScores.m_nScores[0], c.firstScore) << c.what;
        EXPECT_EQ(doc.m_board.m_bPlayHard, c.bPlayHard) << c.what;
        EXPECT_EQ(ReadBytes(kStateFile), c.bytes) << c.what;  // reading never writes
        EXPECT_TRUE(IsReadOnly(kStateFile)) << c.what;
    }
}

TEST_F(StateFileTest, AFolderInPlaceOfTheFileIsLeftAloneAndTheDefaultsStay) {
    fs::create_directory(kStateFile);
    fs::create_directory(kSettingsFile);
    CPlopperDoc doc;
    doc.OnNewDocument();
    m_host.m_script = {[](CDialog& dialog) {
        static_cast<CDifficultyDlg&>(dialog).m_bPlayHard = 1;
        return IDOK;
    }};
    doc.OnOptionsDifficulty();
    EXPECT_EQ(doc.m_board.m_bPlayHard, 1);
    ExpectTable(doc.m_board.m_HighScores, std::vector<Entry>(5, {"Lily P Toad", 1, 0}));
    EXPECT_TRUE(fs::is_directory(kStateFile));
    EXPECT_TRUE(fs::is_directory(kSettingsFile));
    EXPECT_EQ(FileNames(), (std::vector<std::string>{kStateFile, kSettingsFile}));
}

// A file the player made read-only is read and written as usual and is read-only again after.
TEST_F(StateFileTest, AReadOnlyFileIsReadAndWrittenAndStaysReadOnly) {
    WriteBytes(kStateFile, StateFile(kPlayed, 0));
    fs::permissions(kStateFile, fs::perms::owner_read);
    CPlopperDoc doc;
    ExpectTable(doc.m_board.m_HighScores, kPlayed);
    fs::permissions(kStateFile, fs::perms::owner_read);
    m_host.m_script = {[](CDialog& dialog) {
        static_cast<CDifficultyDlg&>(dialog).m_bPlayHard = 1;
        return IDOK;
    }};
    doc.OnOptionsDifficulty();
    EXPECT_EQ(ReadBytes(kStateFile), StateFile(kPlayed, 1));
    EXPECT_TRUE(IsReadOnly(kStateFile));
}

// The game wrote its files in place; where the folder takes no temporary file, so does this,
// over the old bytes, and the file is read-only again after.
TEST_F(StateFileTest, AFolderThatTakesNoNewFileIsWrittenInPlace) {
    const Bytes old = StateFile(kPlayed, 0);
    WriteBytes(kStateFile, old);
    fs::permissions(kStateFile, fs::perms::owner_read);
    fs::permissions(".", kReadOnlyFolder);
    const ScopedUnprivileged user;
    CDataFileNotice notice;
    notice.WindowShown();
    CPlopperDoc doc;
    ExpectTable(doc.m_board.m_HighScores, kPlayed);
    m_host.m_script = {[](CDialog& dialog) {
        static_cast<CHighScoreDlg&>(dialog).OnClear();
        return IDOK;
    }};
    doc.OnOptionsHighScores();
    EXPECT_EQ(ReadBytes(kStateFile),
              Overlay(old, StateFile(std::vector<Entry>(5, {"Lily P Toad", 1, 0}), 0)));
    EXPECT_TRUE(IsReadOnly(kStateFile));
    EXPECT_EQ(FileNames(), std::vector<std::string>{kStateFile});
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// A score that cannot be kept is not shown as kept: the first data file that cannot be written
// is told once, whatever follows, and play goes on with the values in memory.
TEST_F(StateFileTest, AFolderTheGameCannotWriteIsToldOnceAndPlayGoesOn) {
    fs::permissions(".", kReadOnlyFolder);
    const ScopedUnprivileged user;
    CDataFileNotice notice;
    notice.WindowShown();
    CPlopperDoc doc;
    doc.OnNewDocument();
    m_host.m_script = {[](CDialog& dialog) {
                           static_cast<CDifficultyDlg&>(dialog).m_bPlayHard = 1;
                           return IDOK;
                       },
                       [](CDialog& dialog) {
                           static_cast<CEqnSettingsDlg&>(dialog).m_bMulStar = 1;
                           return IDOK;
                       }};
    doc.OnOptionsDifficulty();
    doc.OnOptionsEquations();
    doc.OnNewDocument();
    EXPECT_EQ(doc.m_board.m_bPlayHard, 1);
    EXPECT_EQ(doc.m_board.m_EqnGen.m_cMulSign, '*');
    EXPECT_EQ(Messages(), std::vector<std::string>{"Your high scores cannot be saved: " +
                                                   fs::current_path().string() + " is read-only."});
    EXPECT_EQ(FileNames(), std::vector<std::string>{});
}

// The link stays a link; its target takes the new record and is read-only again after.
TEST_F(StateFileTest, AStateFileThatIsALinkIsWrittenThroughToItsTarget) {
    fs::create_directory("saved");
    WriteBytes("saved/scores.plp", StateFile(kPlayed, 0));
    fs::create_symlink("saved/scores.plp", kStateFile);
    CPlopperDoc doc;
    m_host.m_script = {[](CDialog& dialog) {
        static_cast<CDifficultyDlg&>(dialog).m_bPlayHard = 1;
        return IDOK;
    }};
    doc.OnOptionsDifficulty();
    EXPECT_TRUE(fs::is_symlink(kStateFile));
    EXPECT_EQ(ReadBytes("saved/scores.plp"), StateFile(kPlayed, 1));
    EXPECT_TRUE(IsReadOnly("saved/scores.plp"));
    EXPECT_EQ(FileNames(), (std::vector<std::string>{kStateFile, "saved"}));
    EXPECT_EQ(std::distance(fs::directory_iterator("saved"), fs::directory_iterator()), 1);
}

// Shorter names shorten the record; the old bytes behind it stay and the next start ignores them.
TEST_F(StateFileTest, AShorterRecordKeepsTheOldTailAndReadsBackCorrectly) {
    const Bytes longFile = StateFile(kPlayed, 1);
    WriteBytes(kStateFile, longFile);
    {
        CPlopperDoc doc;
        m_host.m_script = {[](CDialog& dialog) {
            static_cast<CHighScoreDlg&>(dialog).OnClear();
            return IDOK;
        }};
        doc.OnOptionsHighScores();
    }
    Bytes expected = StateFile(std::vector<Entry>(5, {"Lily P Toad", 1, 0}), 1);
    expected.insert(expected.end(), longFile.begin() + 240, longFile.end());
    EXPECT_EQ(ReadBytes(kStateFile), expected);

    const CPlopperDoc next;
    ExpectTable(next.m_board.m_HighScores, std::vector<Entry>(5, {"Lily P Toad", 1, 0}));
    EXPECT_EQ(next.m_board.m_bPlayHard, 1);
}

// The writes of both files, each made to change its file, with a size limit that stops a write
// in the middle of the bytes that change.
struct Write {
    const char* file;
    const char* subject;  // how the player is told it cannot be saved
    rlim_t limit;
    std::function<void(CPlopperDoc&, ScriptedDialogHost&)> run;
};
std::vector<Write> Writes() {
    return {{kStateFile, "Your high scores", 200,
             [](CPlopperDoc& doc, ScriptedDialogHost& host) {
                 host.m_script = {[](CDialog& dialog) {
                     auto& dlg = static_cast<CHighScoreDlg&>(dialog);
                     dlg.m_strNames.fill(std::string(30, 'N'));
                     dlg.m_nScores = {5, 4, 3, 2, 1};
                     return IDOK;
                 }};
                 doc.OnOptionsHighScores();
             }},
            {kSettingsFile, "Your equation settings", 100,
             [](CPlopperDoc& doc, ScriptedDialogHost& host) {
                 host.m_script = {[](CDialog& dialog) {
                     static_cast<CEqnSettingsDlg&>(dialog).m_bMulStar = 1;
                     return IDOK;
                 }};
                 doc.OnOptionsEquations();
             }}};
}

// Files may grow to `limit` bytes; a write beyond fails as on a full disk (or, with the signal
// left at its default, kills the process in the middle of the write).
class FileSizeLimit {
public:
    FileSizeLimit(rlim_t limit, bool bIgnoreSignal) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit small = m_old;
        small.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &small);
        m_oldHandler = signal(SIGXFSZ, bIgnoreSignal ? SIG_IGN : SIG_DFL);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    sighandler_t m_oldHandler;
};

// The player is told, with the system's own reason.
TEST_F(StateFileTest, AWriteThatFailsHalfWayLeavesTheOldFileIntact) {
    for (const Write& write : Writes()) {
        CDataFileNotice notice;
        notice.WindowShown();
        CPlopperDoc doc;
        doc.OnNewDocument();
        const Bytes old = ReadBytes(write.file);
        const std::vector<std::string> files = FileNames();
        m_host.m_messages.clear();
        {
            const FileSizeLimit limit(write.limit, true);
            write.run(doc, m_host);
        }
        m_host.m_shownTemplates.clear();
        EXPECT_EQ(ReadBytes(write.file), old) << write.file;
        EXPECT_EQ(FileNames(), files) << write.file;  // no temporary file left behind
        EXPECT_TRUE(IsReadOnly(write.file)) << write.file;
        EXPECT_EQ(Messages(), std::vector<std::string>{std::string(write.subject) +
                                                       " cannot be saved: the system reports "
                                                       "\"File too large\" for " +
                                                       InThisFolder(write.file) + "."});
    }
}

TEST_F(StateFileTest, AWriteKilledHalfWayLeavesTheOldFileIntact) {
    for (const Write& write : Writes()) {
        CPlopperDoc doc;
        doc.OnNewDocument();
        const Bytes old = ReadBytes(write.file);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            const FileSizeLimit limit(write.limit, false);
            write.run(doc, m_host);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << write.file;
        EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
        EXPECT_EQ(ReadBytes(write.file), old) << write.file;
        m_host.m_shownTemplates.clear();
    }
}

}  // namespace

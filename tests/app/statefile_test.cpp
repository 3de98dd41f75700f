#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/difficultydlg.h"
#include "app/eqnsettingsdlg.h"
#include "app/plopperdoc.h"
#include "docfixture.h"
#include "scores/highscoredlg.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kStateFile = CPlopperDoc::kStateFile;
constexpr const char* kSettingsFile = "mfalggen.plp";

using StateFileTest = DocFixture;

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
    rlim_t limit;
    std::function<void(CPlopperDoc&, ScriptedDialogHost&)> run;
};
std::vector<Write> Writes() {
    return {{kStateFile, 200,
             [](CPlopperDoc& doc, ScriptedDialogHost& host) {
                 host.m_script = {[](CDialog& dialog) {
                     auto& dlg = static_cast<CHighScoreDlg&>(dialog);
                     dlg.m_strNames.fill(std::string(30, 'N'));
                     dlg.m_nScores = {5, 4, 3, 2, 1};
                     return IDOK;
                 }};
                 doc.OnOptionsHighScores();
             }},
            {kSettingsFile, 100, [](CPlopperDoc& doc, ScriptedDialogHost& host) {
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

TEST_F(StateFileTest, AWriteThatFailsHalfWayLeavesTheOldFileIntact) {
    for (const Write& write : Writes()) {
        CPlopperDoc doc;
        doc.OnNewDocument();
        const Bytes old = ReadBytes(write.file);
        const std::vector<std::string> files = FileNames();
        {
            const FileSizeLimit limit(write.limit, true);
            write.run(doc, m_host);
        }
        m_host.m_shownTemplates.clear();
        EXPECT_EQ(ReadBytes(write.file), old) << write.file;
        EXPECT_EQ(FileNames(), files) << write.file;  // no temporary file left behind
        EXPECT_TRUE(IsReadOnly(write.file)) << write.file;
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

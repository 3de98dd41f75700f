/*
 * Checks CPlopperDoc against the files it keeps and the dialogs it opens, through DocFixture.
 * m_host answers each dialog shown with the next scripted lambda and records that dialog's
 * template number in m_shownTemplates. ReadBytes, StateFile and DefaultStateFile compare the state
 * file byte for byte. Construction loads the high score table and the play-hard flag from the
 * state file, and OnNewDocument first records the game being left, then reads the settings file
 * and starts a fresh game. The four option commands clear g_bGameActive while their dialog is open
 * and apply the boxes as each test below shows.
 */
#include "app/document/plopperdoc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/document/difficultydlg.h"
#include "app/document/eqnsettingsdlg.h"
#include "app/document/soundsdlg.h"
#include "board/globals.h"
#include "docfixture.h"
#include "scores/highscoredlg.h"
#include "scores/newhighscoredlg.h"
#include "sound/soundplayer.h"

namespace {

// Settings file name; OnNewDocument creates it and CEqnGen::UpdateSettingsFile writes it, and the
// tests check its size and read-only flag.
constexpr const char* kSettingsFile = "mfalggen.plp";

using DocumentTest = DocFixture;

// Labels of the bugs on the board in board order, so a test can tell whether the level was dealt
// again or relabelled.
std::vector<std::string> BugTexts(const CGameBoard& board) {
    std::vector<std::string> texts;
    for (int i = 0; i < board.m_nBugs; ++i) {
        texts.push_back(board.m_pBugs[static_cast<std::size_t>(i)]->m_strLabel);
    }
    return texts;
}

TEST_F(DocumentTest, FirstStartLeavesTheDefaultStateFileAndAnEmptySettingsFileBothReadOnly) {
    // Construction alone already leaves the 240-byte default state file, while the settings file
    // only appears with OnNewDocument.
    CPlopperDoc doc;
    EXPECT_EQ(ReadBytes(CPlopperDoc::kStateFile), DefaultStateFile());
    EXPECT_EQ(ReadBytes(CPlopperDoc::kStateFile).size(), 240u);
    EXPECT_FALSE(std::filesystem::exists(kSettingsFile));

    EXPECT_TRUE(doc.OnNewDocument());

    EXPECT_TRUE(m_host.m_shownTemplates.empty());  // a score of 0 never enters the table
    // OnNewDocument creates the settings file with no bytes in it.
    EXPECT_EQ(std::filesystem::file_size(kSettingsFile), 0u);
    EXPECT_TRUE(IsReadOnly(CPlopperDoc::kStateFile));
    EXPECT_TRUE(IsReadOnly(kSettingsFile));
    // Exactly these two files exist afterwards.
    EXPECT_EQ(FileNames(), (std::vector<std::string>{CPlopperDoc::kStateFile, kSettingsFile}));
}

TEST_F(DocumentTest, ConstructionReadsTheTableAndPlayHardOverTheDefaults) {
    // A full table with play-hard byte 1, written before construction so the constructor has to
    // read it.
    WriteBytes(
        CPlopperDoc::kStateFile,
        StateFile(
            {{"Ann", 7, 900}, {"Ben", 5, 600}, {"Cy", 3, 300}, {"Di", 2, 200}, {"Ed", 1, 100}}, 1));
    // Const and never started, so the table and the flag can only have come from the constructor.
    const CPlopperDoc doc;
    const CHighScoreTracker& table = doc.m_board.m_HighScores;
    EXPECT_EQ(table.m_strNames, (std::array<std::string, 5>{"Ann", "Ben", "Cy", "Di", "Ed"}));
    EXPECT_EQ(table.m_nLevels, (std::array<int, 5>{7, 5, 3, 2, 1}));
    EXPECT_EQ(table.m_nScores, (std::array<int, 5>{900, 600, 300, 200, 100}));
    EXPECT_EQ(doc.m_board.m_bPlayHard, 1);
    EXPECT_TRUE(IsReadOnly(CPlopperDoc::kStateFile));
}

// The game left behind enters the table (name asked, table shown, file written) before the
// settings are read and the new game starts, whose first level always has spread 2.
TEST_F(DocumentTest, NewDocumentRecordsTheOldGameThenStartsANewOne) {
    CPlopperDoc doc;
    std::vector<std::string> titles;
    int nUpdates = 0;
    doc.m_onTitleChanged = [&](const std::string& title) { titles.push_back(title); };
    doc.m_onUpdateAllViews = [&] { ++nUpdates; };
    // The game being left: play hard, score 450 at level 6, enough to enter a table of zero
    // scores.
    doc.m_board.m_bPlayHard = 1;
    doc.m_board.m_nScore = 450;
    doc.m_board.m_nLevel = 6;
    // Settings are written ahead with '*', so the new game's sign shows that the settings file was
    // read during OnNewDocument.
    CEqnGen stored;
    stored.m_cMulSign = '*';
    stored.UpdateSettingsFile(0);
    // The first lambda answers the name dialog and the second the table dialog, which already
    // shows the new name, so the table is updated before it is displayed.
    m_host.m_script = {[](CDialog& dlg) {
                           EXPECT_EQ(g_bGameActive, 0);
                           static_cast<CNewHighScoreDlg&>(dlg).m_strName = "Zoe";
                           return IDOK;
                       },
                       [](CDialog& dlg) {
                           EXPECT_EQ(g_bGameActive, 0);
                           EXPECT_EQ(static_cast<CHighScoreDlg&>(dlg).m_strNames[0], "Zoe");
                           return IDOK;
                       }};

    ASSERT_TRUE(doc.OnNewDocument());

    EXPECT_EQ(m_host.m_shownTemplates, (std::vector<int>{233, 232}));
    EXPECT_EQ(g_bGameActive, 1);
    // The five default entries with the new one put first and the fifth pushed off: Zoe, 6, 450
    // followed by four defaults.
    auto expected = std::vector<Entry>(5, {"Lily P Toad", 1, 0});
    expected.insert(expected.begin(), {"Zoe", 6, 450});
    expected.pop_back();
    // Compared as StateFile's bytes laid over DefaultStateFile, with play hard 1 carried from the
    // old game.
    EXPECT_EQ(ReadBytes(CPlopperDoc::kStateFile),
              Overlay(DefaultStateFile(), StateFile(expected, 1)));
    EXPECT_EQ(doc.m_board.m_EqnGen.m_cMulSign, '*');
    // The new game starts at score 0 on level 1 with its intro pending.
    EXPECT_EQ(doc.m_board.m_nScore, 0);
    EXPECT_EQ(doc.m_board.m_nLevel, 1);
    EXPECT_EQ(doc.m_board.m_bIntroPending, 1);
    EXPECT_EQ(doc.m_board.m_nSpread, 2);
    // Only the title's fixed prefix is compared.
    EXPECT_EQ(doc.GetTitle().rfind("Munchy Didu(tm) Math Algebra (I)   ", 0), 0u);
    // The title callback fires once, with the final title, and the views are updated once.
    EXPECT_EQ(titles, std::vector<std::string>{doc.GetTitle()});
    EXPECT_EQ(nUpdates, 1);
}

// Every command pauses the game exactly while its dialog is open.
TEST_F(DocumentTest, EveryCommandPausesTheGameWhileItsDialogIsOpen) {
    CPlopperDoc doc;
    doc.OnNewDocument();
    // Each command paired with the template number its dialog is expected to show.
    const struct {
        void (CPlopperDoc::*command)();
        int nTemplate;
    } commands[] = {{&CPlopperDoc::OnOptionsEquations, 347},
                    {&CPlopperDoc::OnOptionsDifficulty, 261},
                    {&CPlopperDoc::OnOptionsSounds, 333},
                    {&CPlopperDoc::OnOptionsHighScores, 232}};
    for (const auto& c : commands) {
        m_host.m_shownTemplates.clear();
        // Starts at -1 so a script that never ran cannot pass as paused.
        int nActiveInside = -1;
        m_host.m_script = {[&](CDialog&) {
            nActiveInside = g_bGameActive;
            return IDOK;
        }};
        (doc.*c.command)();
        EXPECT_EQ(m_host.m_shownTemplates, std::vector<int>{c.nTemplate});
        EXPECT_EQ(nActiveInside, 0) << c.nTemplate;
        // Closing the dialog resumes the game.
        EXPECT_EQ(g_bGameActive, 1) << c.nTemplate;
    }
}

// The boxes show the current signs; OK sets both from the boxes, writes the settings and deals
// the level again so the bugs show the new signs; Cancel changes and writes nothing.
TEST_F(DocumentTest, EquationsCommandSetsTheSignsOnOkOnly) {
    // A box shows 1 for '*' or '/'. On OK, 1 maps back to '*' or '/' and 0 to 'x' or '\xF7'. The
    // third row mixes the two, and the fourth cancels, so 'x' and '/' stay.
    const struct {
        char cMul, cDiv;
        int bShownStar, bShownSlash;
        int bStar, bSlash, nResult;
        char cMulAfter, cDivAfter;
    } cases[] = {
        {'x', '\xF7', 0, 0, 1, 1, IDOK, '*', '/'},
        {'*', '/', 1, 1, 0, 0, IDOK, 'x', '\xF7'},
        {'*', '\xF7', 1, 0, 0, 1, IDOK, 'x', '/'},
        {'x', '/', 0, 1, 1, 0, IDCANCEL, 'x', '/'},
    };
    for (const auto& c : cases) {
        // A fresh, started document per case, so the settings file exists to be measured.
        CPlopperDoc doc;
        doc.OnNewDocument();
        doc.m_board.m_EqnGen.m_cMulSign = c.cMul;
        doc.m_board.m_EqnGen.m_cDivSign = c.cDiv;
        m_host.m_script = {[&](CDialog& dialog) {
            auto& dlg = static_cast<CEqnSettingsDlg&>(dialog);
            EXPECT_EQ(dlg.m_bMulStar, c.bShownStar);
            EXPECT_EQ(dlg.m_bDivSlash, c.bShownSlash);
            if (c.nResult == IDOK) {
                dlg.m_bMulStar = c.bStar;
                dlg.m_bDivSlash = c.bSlash;
            }
            return c.nResult;
        }};
        m_host.m_shownTemplates.clear();
        const std::uintmax_t sizeBefore = std::filesystem::file_size(kSettingsFile);

        doc.OnOptionsEquations();

        EXPECT_EQ(doc.m_board.m_EqnGen.m_cMulSign, c.cMulAfter);
        EXPECT_EQ(doc.m_board.m_EqnGen.m_cDivSign, c.cDivAfter);
        const std::uintmax_t sizeAfter = std::filesystem::file_size(kSettingsFile);
        // OK writes the full 170-byte settings file, while Cancel leaves its size as it was.
        EXPECT_EQ(sizeAfter, c.nResult == IDOK ? 170u : sizeBefore);
        EXPECT_TRUE(IsReadOnly(kSettingsFile));
    }
}

TEST_F(DocumentTest, EquationsOnThePondChangeAtOnceWithoutANewGame) {
    CPlopperDoc doc;
    doc.OnNewDocument();
    CEqnGen& gen = doc.m_board.m_EqnGen;
    gen.m_bUseAdd = gen.m_bUseSub = 0;  // every equation then shows a sign that changes
    // Level 5 is dealt by hand so the test can see that the level is kept.
    doc.m_board.m_nLevel = 5;
    doc.m_board.StartLevel();
    m_host.m_script = {[](CDialog& dialog) {
        static_cast<CEqnSettingsDlg&>(dialog).m_bMulStar = 1;
        static_cast<CEqnSettingsDlg&>(dialog).m_bDivSlash = 1;
        return IDOK;
    }};

    doc.OnOptionsEquations();

    // Every bug label now carries '*' or '/' and neither of the old signs.
    const std::vector<std::string> texts = BugTexts(doc.m_board);
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts) {
        EXPECT_NE(text.find_first_of("*/"), std::string::npos) << text;
        EXPECT_EQ(text.find_first_of("x\xF7"), std::string::npos) << text;
    }
    EXPECT_EQ(doc.m_board.m_nLevel, 5);
}

// Clear in the dialog counts whichever way it is left; the table is written either way.
TEST_F(DocumentTest, HighScoresClearedInTheDialogStayClearedAfterEscape) {
    CPlopperDoc doc;
    doc.m_board.m_HighScores.m_strNames = {"Ann", "Ben", "Cy", "Di", "Ed"};
    doc.m_board.m_HighScores.m_nScores = {900, 600, 300, 200, 100};
    // Cancel is tried first, then OK, and both must clear and write.
    for (const int nResult : {IDCANCEL, IDOK}) {
        m_host.m_script = {[&](CDialog& dialog) {
            static_cast<CHighScoreDlg&>(dialog).OnClear();
            return nResult;
        }};
        m_host.m_shownTemplates.clear();
        doc.OnOptionsHighScores();
        EXPECT_EQ(doc.m_board.m_HighScores.m_nScores, (std::array<int, 5>{}));
        // A cleared table with play hard 0 is written as the very bytes of the default file.
        EXPECT_EQ(ReadBytes(CPlopperDoc::kStateFile), DefaultStateFile()) << nResult;
        // Puts a score back so the OK pass has something to clear.
        doc.m_board.m_HighScores.m_nScores[2] = 5;
    }
}

TEST_F(DocumentTest, HighScoresShowTheTableAndKeepItWhenNothingChanges) {
    CPlopperDoc doc;
    doc.m_board.m_HighScores.m_strNames = {"Ann", "Ben", "Cy", "Di", "Ed"};
    doc.m_board.m_HighScores.m_nScores = {900, 600, 300, 200, 100};
    doc.m_board.m_HighScores.m_nLevels = {7, 5, 3, 2, 1};
    m_host.m_script = {[](CDialog& dialog) {
        auto& dlg = static_cast<CHighScoreDlg&>(dialog);
        EXPECT_EQ(dlg.m_strNames[3], "Di");
        EXPECT_EQ(dlg.m_nScores[1], 600);
        EXPECT_EQ(dlg.m_nLevels[0], 7);
        return IDCANCEL;
    }};
    doc.OnOptionsHighScores();
    // Cancel still writes the table, unchanged, with the play-hard byte 0.
    const Bytes record = StateFile(
        {{"Ann", 7, 900}, {"Ben", 5, 600}, {"Cy", 3, 300}, {"Di", 2, 200}, {"Ed", 1, 100}}, 0);
    EXPECT_EQ(ReadBytes(CPlopperDoc::kStateFile), Overlay(DefaultStateFile(), record));
}

// A changed box is stored, written and restarts the level with its spread; level, score and
// tadpoles stay. An unchanged box or Cancel writes nothing and restarts nothing.
TEST_F(DocumentTest, DifficultyRestartsTheLevelOnlyWhenPlayHardChanges) {
    const struct {
        int bTicked;
        int nResult;
        int bPlayHardAfter;
        int nSpreadAfter;
    } cases[] = {{1, IDOK, 1, 3}, {0, IDOK, 0, 2}, {1, IDCANCEL, 0, 2}};
    for (const auto& c : cases) {
        // Each case starts from no files, so the dialog always opens with play hard 0.
        RemoveFiles();
        CPlopperDoc doc;
        doc.OnNewDocument();
        doc.m_board.m_nScore = 77;
        doc.m_board.m_nTadpolesLeft = 11;
        // Labels taken before the command, to show that a no-change case deals nothing again.
        const std::vector<std::string> texts = BugTexts(doc.m_board);
        MakeWritable(CPlopperDoc::kStateFile);
        WriteBytes(CPlopperDoc::kStateFile, {1, 2, 3});  // shows whether the file is written
        m_host.m_script = {[&](CDialog& dialog) {
            auto& dlg = static_cast<CDifficultyDlg&>(dialog);
            EXPECT_EQ(dlg.m_bPlayHard, 0);
            if (c.nResult == IDOK) {
                dlg.m_bPlayHard = c.bTicked;
            }
            return c.nResult;
        }};
        m_host.m_shownTemplates.clear();

        doc.OnOptionsDifficulty();

        EXPECT_EQ(doc.m_board.m_bPlayHard, c.bPlayHardAfter);
        EXPECT_EQ(doc.m_board.m_nSpread, c.nSpreadAfter);
        EXPECT_EQ(doc.m_board.m_nScore, 77);
        EXPECT_EQ(doc.m_board.m_nLevel, 1);
        EXPECT_EQ(doc.m_board.m_nTadpolesLeft, 11);
        if (c.bPlayHardAfter) {
            // The whole 240-byte state file is rewritten, with byte 236 holding play hard 1 and
            // its last byte 0.
            EXPECT_EQ(ReadBytes(CPlopperDoc::kStateFile).size(), 240u);
            EXPECT_EQ(ReadBytes(CPlopperDoc::kStateFile).back(), 0);
            EXPECT_EQ(ReadBytes(CPlopperDoc::kStateFile)[236], 1);
            EXPECT_TRUE(IsReadOnly(CPlopperDoc::kStateFile));
        } else {
            // The marker bytes survive, so nothing was written, and the bugs are the same.
            EXPECT_EQ(ReadBytes(CPlopperDoc::kStateFile), (Bytes{1, 2, 3}));
            EXPECT_EQ(BugTexts(doc.m_board), texts);
        }
    }
}

TEST_F(DocumentTest, SoundsFollowTheBoxOnOkAndWriteNothing) {
    CPlopperDoc doc;
    // State file bytes taken before, to show that the sounds command never writes the file.
    const Bytes state = ReadBytes(CPlopperDoc::kStateFile);
    const struct {
        int bTicked;
        int nResult;
        int bSoundOnAfter;
    } steps[] = {{0, IDCANCEL, 1}, {0, IDOK, 0}, {1, IDCANCEL, 0}, {1, IDOK, 1}};
    for (const auto& s : steps) {
        // The box must open showing the current sound flag.
        const int bShown = g_bSoundOn;
        m_host.m_script = {[&](CDialog& dialog) {
            auto& dlg = static_cast<CSoundsDlg&>(dialog);
            EXPECT_EQ(dlg.m_bSoundOn, bShown);
            if (s.nResult == IDOK) {
                dlg.m_bSoundOn = s.bTicked;
            }
            return s.nResult;
        }};
        m_host.m_shownTemplates.clear();
        doc.OnOptionsSounds();
        EXPECT_EQ(g_bSoundOn, s.bSoundOnAfter);
    }
    EXPECT_EQ(ReadBytes(CPlopperDoc::kStateFile), state);
    // The settings file is not created either.
    EXPECT_FALSE(std::filesystem::exists(kSettingsFile));
}

}  // namespace

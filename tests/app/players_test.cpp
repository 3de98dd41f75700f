// Players: each keeps their own data files, Extras switches and high score table under the
// game's data folder; the Players dialog makes, renames, removes and chooses them.
#include <gtest/gtest.h>

#include <QAction>
#include <QSettings>
#include <QStandardPaths>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/document/plopperdoc.h"
#include "app/progress/progressdb.h"
#include "app/shell/commandids.h"
#include "app/shell/mainframe.h"
#include "app/shell/playerdlg.h"
#include "app/shell/playernamedlg.h"
#include "app/shell/questiondlg.h"
#include "app/view/plopperview.h"
#include "appfixture.h"
#include "board/gameboard.h"
#include "scores/highscoredlg.h"
#include "scores/newhighscoredlg.h"

namespace {

namespace fs = std::filesystem;
using Answer = ScriptedDialogHost::Answer;

// The unchecked cast relies on InDialog putting the Players dialog's answer first in the script.
CPlayerDlg& AsPlayers(CDialog& dialog) {
    return static_cast<CPlayerDlg&>(dialog);
}

// The index of the player called `name` in the dialog's list.
std::size_t IndexOf(const CPlayerDlg& dlg, const std::string& name) {
    // If the name is missing, the test is marked failed and size() is returned, one past the last
    // index.
    for (std::size_t i = 0; i < dlg.m_players.size(); ++i) {
        if (dlg.m_players[i].name == name) {
            return i;
        }
    }
    ADD_FAILURE() << name << " is not in the list";
    return dlg.m_players.size();
}

// The answer copies `name` into itself, sets it on the name dialog and presses OK.
Answer TypeName(const std::string& name) {
    return [name](CDialog& dialog) {
        static_cast<CPlayerNameDlg&>(dialog).m_strName = name;
        return IDOK;
    };
}

Answer Reply(int nAnswer) {
    return [nAnswer](CDialog&) { return nAnswer; };
}

class PlayersTest : public AppFixture {
protected:
    void SetUp() override { Start(); }

    // Runs the Players dialog with `act` on it; the dialog then closes with `nResult`.
    void InDialog(const std::function<void(CPlayerDlg&)>& act, std::vector<Answer> nested,
                  int nResult = IDCANCEL) {
        // Clearing the script keeps answers left from an earlier step from answering this dialog.
        // Clearing the shown templates lets a test check exactly the dialogs this call opened.
        m_host.m_script.clear();
        m_host.m_shownTemplates.clear();
        // The Players dialog takes the first answer. `act` runs inside it, and the dialogs that
        // act opens take the nested answers in order, before the Players dialog closes with
        // nResult.
        m_host.m_script.push_back([act, nResult](CDialog& dialog) {
            act(AsPlayers(dialog));
            return nResult;
        });
        for (Answer& answer : nested) {
            m_host.m_script.push_back(std::move(answer));
        }
        m_pApp->OnCommand(ID_EXTRAS_PLAYER);
    }
    void AddPlayer(const std::string& name) {
        // OnNew asks for a name, and TypeName answers it. The Players dialog then closes with
        // Cancel.
        InDialog([](CPlayerDlg& dlg) { dlg.OnNew(); }, {TypeName(name)});
    }
    void PlayAs(const std::string& name) {
        InDialog(
            [name](CPlayerDlg& dlg) {
                // A choice is the player's folder name in m_strChosen. Closing with IDOK switches
                // to that player.
                dlg.m_strChosen = dlg.m_players[IndexOf(dlg, name)].folderName;
            },
            {}, IDOK);
    }
    // A game of `nScore` left for a new one, entering the table under `entry`.
    void LeaveGameWith(int nScore, const std::string& entry) {
        // The first answer enters the name in the new-high-score dialog. The second answers the
        // dialog after it with OK.
        m_host.m_script = {[entry](CDialog& dialog) {
                               static_cast<CNewHighScoreDlg&>(dialog).m_strName = entry;
                               return IDOK;
                           },
                           Reply(IDOK)};
        m_host.m_shownTemplates.clear();
        Board().m_nScore = nScore;
        // New Game ends the game on the pond, which offers nScore to the table of whoever plays.
        m_pApp->OnCommand(ID_FILE_NEW);
    }
    // Gives an empty path when no player has that name.
    fs::path FolderOf(const std::string& name) {
        for (const Player& player : m_pApp->Roster().Players()) {
            if (player.name == name) {
                return m_pApp->Roster().FolderOf(player);
            }
        }
        return {};
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const Player& player : m_pApp->Roster().Players()) {
            names.push_back(player.name);
        }
        return names;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& message : m_host.m_messages) {
            texts.push_back(message.text);
        }
        return texts;
    }
    QString Caption() { return m_pApp->MainFrame().windowTitle(); }
    // The old app is destroyed before the new one is made, so the new instance starts from what is
    // on disk and in the settings.
    void Restart(bool bDataFolder = false) {
        m_pApp.reset();
        m_pApp = std::make_unique<CPlopperApp>(std::nullopt, bDataFolder);
        ASSERT_TRUE(m_pApp->InitInstance());
    }
};

TEST_F(PlayersTest, TwoPlayersScoresAndSwitchesNeverMix) {
    // A snapshot of the shared state file, which neither player's play may touch.
    const Bytes sharedState = ReadBytes(CPlopperDoc::kStateFile);
    QSettings().setValue("Extras/BigPond", true);  // what no player chose, for players to leave
    AddPlayer("Anna");
    AddPlayer("Ben");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Anna", "Ben"}));

    PlayAs("Anna");
    EXPECT_TRUE(Caption().endsWith("Munchy Didu Algebra I - Anna")) << Caption().toStdString();
    // Fair Deal is turned on for Anna only.
    m_pApp->MainFrame().Action(ID_EXTRAS_FAIR_DEAL)->trigger();
    LeaveGameWith(700, "Anna");
    EXPECT_EQ(Board().m_HighScores.m_nScores[0], 700);

    PlayAs("Ben");
    EXPECT_TRUE(Caption().endsWith(" - Ben"));
    // Ben sees none of Anna's 700 or her Fair Deal, in the board or in the menu check mark.
    EXPECT_EQ(Board().m_HighScores.m_nScores[0], 0);
    EXPECT_EQ(Board().m_bFairDeal, 0);
    EXPECT_FALSE(m_pApp->MainFrame().Action(ID_EXTRAS_FAIR_DEAL)->isChecked());
    EXPECT_TRUE(m_pApp->View().IsBigPond()) << "a new player's first start";
    // Ben turns Big Pond off for himself, against the shared setting stored above.
    m_pApp->MainFrame().Action(ID_EXTRAS_BIG_POND)->trigger();

    // After a restart Ben still plays, with his Big Pond off and his Fair Deal still off.
    Restart();
    EXPECT_TRUE(Caption().endsWith(" - Ben"));
    EXPECT_FALSE(m_pApp->View().IsBigPond());
    EXPECT_EQ(Board().m_bFairDeal, 0);
    PlayAs("Anna");
    EXPECT_EQ(Board().m_HighScores.m_nScores[0], 700);
    EXPECT_EQ(Board().m_HighScores.m_strNames[0], "Anna");
    EXPECT_EQ(Board().m_bFairDeal, 1);
    EXPECT_TRUE(m_pApp->View().IsBigPond());

    // Ben's state file still holds the defaults and the shared state file is unchanged. Fair Deal
    // never reached QSettings, and the shared BigPond value is still there.
    EXPECT_EQ(ReadBytes((FolderOf("Ben") / CPlopperDoc::kStateFile).string()), DefaultStateFile());
    EXPECT_EQ(ReadBytes(CPlopperDoc::kStateFile), sharedState);
    EXPECT_FALSE(QSettings().contains("Extras/FairDeal"));
    EXPECT_EQ(QSettings().value("Extras/BigPond"), true);
}

// Each finished level lands in the progress of the one who played it, and no player keeps none.
TEST_F(PlayersTest, EachPlayersLevelsAreKeptInTheirOwnProgress) {
    const auto finishLevel = [this] {
        // The fixture plays on the small pond, so finishing a level there needs Big Pond off.
        if (m_pApp->View().IsBigPond()) {  // a new player's first start; the fixture plays small
            m_pApp->MainFrame().Action(ID_EXTRAS_BIG_POND)->trigger();
        }
        PassIntro();
        const int nLevel = Board().m_nLevel;
        // The loop also stops when EatOneBug fails, and the ASSERT then reports a level that did
        // not end.
        while (Board().m_nLevel == nLevel && EatOneBug()) {
            Frame();
        }
        ASSERT_NE(Board().m_nLevel, nLevel);
    };
    AddPlayer("Anna");
    AddPlayer("Ben");
    PlayAs("Anna");
    finishLevel();
    PlayAs("Ben");
    finishLevel();
    finishLevel();
    const auto levelsOf = [this](const std::string& name) {
        // Opens each player's progress database from their folder; its level count shows whose
        // levels it received.
        return CProgressDb(QString::fromStdString(FolderOf(name).string())).Levels().size();
    };
    EXPECT_EQ(levelsOf("Anna"), 1u);
    EXPECT_EQ(levelsOf("Ben"), 2u);
    // No progress file is made in the current folder, so play without a chosen player leaves none.
    EXPECT_FALSE(fs::exists(CProgressDb::kFileName));
}

// A game left by switching players counts for the one who played it.
TEST_F(PlayersTest, TheGameOnThePondIsOfferedToItsOwnPlayersTable) {
    AddPlayer("Anna");
    Board().m_nScore = 300;
    // Anna is the only player, so she is entry 0. The score of 300 on the pond, with nobody
    // playing, goes into the shared table through the nested high-score answers.
    InDialog([](CPlayerDlg& dlg) { dlg.m_strChosen = dlg.m_players[0].folderName; },
             {[](CDialog& dialog) {
                  static_cast<CNewHighScoreDlg&>(dialog).m_strName = "Before Anna";
                  return IDOK;
              },
              Reply(IDOK)},
             IDOK);
    EXPECT_EQ(Board().m_nScore, 0);
    EXPECT_EQ(Board().m_HighScores.m_nScores[0], 0);
    // A new document reads the shared state file, where Before Anna's 300 was saved.
    const CPlopperDoc shared;
    EXPECT_EQ(shared.m_board.m_HighScores.m_strNames[0], "Before Anna");
    EXPECT_EQ(shared.m_board.m_HighScores.m_nScores[0], 300);
}

TEST_F(PlayersTest, ARenameKeepsThePlayersFiles) {
    AddPlayer("Anna");
    PlayAs("Anna");
    LeaveGameWith(500, "Anna");
    const fs::path folder = FolderOf("Anna");
    const Bytes state = ReadBytes((folder / CPlopperDoc::kStateFile).string());
    // OnRename asks for a name, and TypeName gives it.
    InDialog([](CPlayerDlg& dlg) { dlg.OnRename(IndexOf(dlg, "Anna")); }, {TypeName("Annie")});
    EXPECT_EQ(Names(), std::vector<std::string>{"Annie"});
    // The folder stays the same after a rename, so the files in it need no move.
    EXPECT_EQ(FolderOf("Annie"), folder);
    EXPECT_EQ(ReadBytes((folder / CPlopperDoc::kStateFile).string()), state);
    EXPECT_TRUE(Caption().endsWith(" - Annie")) << Caption().toStdString();
    EXPECT_EQ(Board().m_HighScores.m_nScores[0], 500);
}

TEST_F(PlayersTest, RemoveAsksFirstAndRemovesOnlyThatPlayer) {
    AddPlayer("Anna");
    AddPlayer("Ben");
    PlayAs("Anna");
    LeaveGameWith(500, "Anna");
    const auto remove = [](CPlayerDlg& dlg) { dlg.OnRemove(IndexOf(dlg, "Anna")); };
    // Cancel on the question keeps both players. Only the Players dialog and the question were
    // shown.
    InDialog(remove, {Reply(IDCANCEL)});
    EXPECT_EQ(m_host.m_shownTemplates, (std::vector<int>{CPlayerDlg::IDD, CQuestionDlg::IDD}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Anna", "Ben"}));

    const Bytes ben = ReadBytes((FolderOf("Ben") / CPlopperDoc::kStateFile).string());
    const fs::path anna = FolderOf("Anna");
    // A score on the pond that must not reach any table when its player is removed.
    Board().m_nScore = 200;
    InDialog(remove, {Reply(IDOK)});
    EXPECT_FALSE(fs::exists(anna));
    EXPECT_EQ(Names(), std::vector<std::string>{"Ben"});
    EXPECT_EQ(ReadBytes((FolderOf("Ben") / CPlopperDoc::kStateFile).string()), ben);
    // Anna's game went with her (no high score asked): nobody plays now, on the shared table.
    EXPECT_EQ(m_pApp->Place().name, "");
    EXPECT_FALSE(Caption().contains("Anna"));
    EXPECT_EQ(Board().m_HighScores.m_nScores[0], 0);
    // The templates shown are the same as after the Cancel, so no high-score dialog was opened for
    // Anna's 200.
    EXPECT_EQ(m_host.m_shownTemplates, (std::vector<int>{CPlayerDlg::IDD, CQuestionDlg::IDD}));
}

TEST_F(PlayersTest, BadNamesAreRefusedWithTheirReasons) {
    AddPlayer("Anna");
    // Names made only of spaces and tabs count as empty. The limit is 40 characters, so 41 is
    // refused. Duplicates are found after trimming and without regard to case, and the message
    // names the player as stored.
    const struct {
        std::string name;
        std::string message;
    } cases[] = {
        {"", "Please type a name for the player."},
        {" \t ", "Please type a name for the player."},
        {std::string(41, 'x'), "A player's name can have at most 40 characters."},
        {"aNNA", "There is already a player called Anna. Please choose another name."},
        {"  Anna ", "There is already a player called Anna. Please choose another name."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_host.m_messages.clear();
        // The script holds one name. After the refusal the name dialog opens a second time with no
        // scripted answer, and its closing adds nobody.
        AddPlayer(c.name);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        // The name is asked again, and closing that question makes nobody.
        EXPECT_EQ(m_host.m_shownTemplates,
                  (std::vector<int>{CPlayerDlg::IDD, CPlayerNameDlg::IDD, CPlayerNameDlg::IDD}));
        EXPECT_EQ(Names(), std::vector<std::string>{"Anna"});
    }
    m_host.m_messages.clear();
    // A rename to an empty name is refused in the same way as a new one.
    InDialog([](CPlayerDlg& dlg) { dlg.OnRename(0); }, {TypeName("")});
    EXPECT_EQ(Messages(), std::vector<std::string>{"Please type a name for the player."});
    EXPECT_EQ(Names(), std::vector<std::string>{"Anna"});
}

// Names that mean something to a file system still make a folder of their own, inside the
// players folder.
TEST_F(PlayersTest, AnyNameMakesAFolderOfItsOwnInsideThePlayersFolder) {
    // The players folder sits beside the default folder, in the same parent.
    const fs::path players = m_pApp->Roster().DefaultFolder().parent_path() / "players";
    for (const std::string name : {"../..", ".hidden", "a/b", "A\\B", "Zoë 山田", "con:*?"}) {
        AddPlayer(name);
        const fs::path folder = FolderOf(name);
        ASSERT_FALSE(folder.empty()) << name;
        EXPECT_EQ(folder.parent_path(), players) << name;
        // No folder name begins with a dot, so none is hidden and none, like "..", climbs out of
        // the players folder.
        EXPECT_NE(folder.filename().string()[0], '.') << name;
        EXPECT_TRUE(fs::is_directory(folder)) << name;
    }
    // a_b is accepted beside a/b, so all seven names are kept with no message.
    AddPlayer("a_b");
    EXPECT_EQ(Names().size(), 7u);
    EXPECT_EQ(m_host.m_messages.size(), 0u);
}

TEST_F(PlayersTest, AFolderTheSystemRefusesIsToldAndNothingIsMade) {
    const fs::path players = m_pApp->Roster().DefaultFolder().parent_path() / "players";
    fs::create_directories(players.parent_path());
    // A plain file stands where the players folder should go, so the folder cannot be made. The
    // file is checked afterwards to be unchanged.
    WriteBytes(players.string(), {'x'});
    AddPlayer("Anna");
    ASSERT_EQ(m_host.m_messages.size(), 1u);
    EXPECT_NE(m_host.m_messages[0].text.find("A folder for this player cannot be made"),
              std::string::npos)
        << m_host.m_messages[0].text;
    EXPECT_EQ(ReadBytes(players.string()), Bytes{'x'});
    EXPECT_EQ(Names(), std::vector<std::string>{});
}

TEST_F(PlayersTest, ThePlayerIsRememberedAndAGoneOneToldOnce) {
    AddPlayer("Anna");
    PlayAs("Anna");
    Restart();
    EXPECT_EQ(m_pApp->Place().name, "Anna");
    EXPECT_TRUE(Caption().endsWith(" - Anna"));

    // The remembered player's folder is removed between runs.
    fs::remove_all(FolderOf("Anna"));
    Restart();
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "The player Anna is no longer there, so the game plays without a "
                              "player."});
    EXPECT_EQ(m_pApp->Place().folder, fs::path());
    // A third start adds no message, so the gone player is told about only once.
    Restart();
    EXPECT_EQ(m_host.m_messages.size(), 1u);
}

// The folder of the one who plays, deleted behind the game's back, is made again at the next
// save, so the scores in memory are not lost.
TEST_F(PlayersTest, AFolderDeletedWhilePlayingIsMadeAgainAtTheNextSave) {
    AddPlayer("Anna");
    PlayAs("Anna");
    const fs::path folder = FolderOf("Anna");
    fs::remove_all(folder);
    LeaveGameWith(400, "Anna");
    // A document read straight from the removed folder, now made again, holds the 400 saved at New
    // Game.
    CPlopperDoc reread(folder);
    EXPECT_EQ(reread.m_board.m_HighScores.m_nScores[0], 400);
    EXPECT_EQ(m_host.m_messages.size(), 0u);
}

TEST_F(PlayersTest, TheDataFolderOptionKeepsNoPlayersThingsInTheDataFolder) {
    // The data folder is expected under the folder that XDG_DATA_HOME names.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    RemoveFiles();
    Restart(true);
    const fs::path folder = m_pApp->Place().folder;
    // rfind with position 0 checks that the path begins with dataHome.
    EXPECT_EQ(folder.string().rfind(dataHome.toStdString(), 0), 0u) << folder;
    EXPECT_EQ(folder.filename(), "default");
    EXPECT_EQ(ReadBytes((folder / CPlopperDoc::kStateFile).string()), DefaultStateFile());
    m_pApp->MainFrame().Action(ID_EXTRAS_FAIR_DEAL)->trigger();
    // With the data-folder option, Fair Deal writes nothing that FileNames() lists and nothing to
    // QSettings.
    EXPECT_EQ(FileNames(), std::vector<std::string>{});
    EXPECT_FALSE(QSettings().contains("Extras/FairDeal"));
    Restart(true);
    // Fair Deal comes back at the next data-folder start, and a start without the option does not
    // see it.
    EXPECT_EQ(Board().m_bFairDeal, 1);
    Restart(false);
    EXPECT_EQ(Board().m_bFairDeal, 0);
}

}  // namespace

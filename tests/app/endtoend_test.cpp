// Two whole games played through the real window with mouse clicks, as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/document/plopperdoc.h"
#include "appfixture.h"
#include "board/gameboard.h"
#include "scores/newhighscoredlg.h"

namespace {

constexpr int kTurns = 19;
constexpr int kMaxClicksPerTurn = 200;

class EndToEndTest : public AppFixture {
protected:
    // nWrong clicks on bugs of another frog's number, then every bug of the level eaten.
    void PlayTurn(int nWrong) {
        for (int w = 0; w < nWrong; ++w) {
            ASSERT_TRUE(ClickBugOf({Board().m_nSelDidu}, false));
        }
        const int nTadpoles = Board().m_nTadpolesLeft;
        for (int n = 0; n < kMaxClicksPerTurn && Board().m_nTadpolesLeft == nTadpoles; ++n) {
            ASSERT_TRUE(EatOneBug()) << "no bug of any frog's number came into sight";
        }
        ASSERT_EQ(Board().m_nTadpolesLeft, nTadpoles - 1);
    }

    void AnswerNewHighScore(const std::string& name) {
        m_host.m_script.push_back([name](CDialog& dialog) {
            dynamic_cast<CNewHighScoreDlg&>(dialog).m_strName = name;
            return IDOK;
        });
        m_host.m_script.push_back([](CDialog&) { return IDOK; });
    }

    // The game over: the next frame offers the score to the table and starts a new game.
    Entry FinishGame(const std::string& name) {
        EXPECT_EQ(Board().m_bNewGamePending, 1);
        const Entry entry{name, Board().m_nLevel, Board().m_nScore};
        AnswerNewHighScore(name);
        const std::size_t nShown = m_host.m_shownTemplates.size();
        Frame();
        EXPECT_EQ(std::vector<int>(m_host.m_shownTemplates.begin() + nShown,
                                   m_host.m_shownTemplates.end()),
                  (std::vector<int>{233, 232}));
        EXPECT_EQ(Board().m_bIntroPending, 1);
        EXPECT_EQ(Board().m_nTadpolesLeft, 19);
        EXPECT_EQ(Board().m_nScore, 0);
        return entry;
    }
};

TEST_F(EndToEndTest, APerfectGameAndOneWithADemotionEnterTheTableUnderTypedNames) {
    Start();
    std::vector<Entry> table(5, Entry{"Lily P Toad", 1, 0});

    PassIntro();
    for (int turn = 1; turn <= kTurns; ++turn) {
        PlayTurn(0);
        if (turn < kTurns) {
            ASSERT_EQ(Board().m_nLevel, turn + 1);
        }
    }
    const Entry perfect = FinishGame("Perfect Pat");
    EXPECT_EQ(perfect.level, 19);
    table.insert(table.begin(), perfect);
    table.pop_back();
    const Bytes afterFirst = StateFile(table, 0);
    EXPECT_EQ(ReadBytes(CPlopperDoc::kStateFile), afterFirst);

    PassIntro();
    PlayTurn(0);
    ASSERT_EQ(Board().m_nLevel, 2);
    ASSERT_EQ(Board().m_nFrogs, 3);
    PlayTurn(2 * 3 + 1);  // more than twice as many wrong clicks as frogs
    ASSERT_EQ(Board().m_nLevel, 1);
    ASSERT_EQ(Board().m_nFrogs, 2);
    for (int turn = 3; turn <= kTurns; ++turn) {
        PlayTurn(0);
    }
    const Entry sloppy = FinishGame("Sam O'Slip");
    EXPECT_EQ(sloppy.level, 17);
    ASSERT_NE(sloppy.score, perfect.score);
    table.insert(sloppy.score > perfect.score ? table.begin() : table.begin() + 1, sloppy);
    table.pop_back();
    // A shorter name leaves the old file's last bytes behind, as the file is never truncated.
    EXPECT_EQ(ReadBytes(CPlopperDoc::kStateFile), Overlay(afterFirst, StateFile(table, 0)));
}

}  // namespace

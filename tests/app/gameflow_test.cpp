// How one game hands over to the next through the real window.
#include <gtest/gtest.h>

#include "app/shell/commandids.h"
#include "appfixture.h"
#include "board/gameboard.h"

namespace {

class GameFlowTest : public AppFixture {};

// Ctrl+N held during the last level end waits in the queue until the screen returns; by then
// the game over has asked for a new game too. One intro must follow, not two.
TEST_F(GameFlowTest, NewGameDuringTheLastLevelEndPlaysTheIntroOnce) {
    Start();
    PassIntro();
    Board().m_nTadpolesLeft = 1;
    while (Board().m_nTadpolesLeft == 1) {
        ASSERT_TRUE(EatOneBug());
    }
    ASSERT_EQ(Board().m_bNewGamePending, 1);
    m_pApp->OnCommand(ID_FILE_NEW);
    ASSERT_EQ(Board().m_bIntroPending, 1);
    Frame();
    ASSERT_EQ(Board().m_bIntroPending, 0);
    Frame();
    EXPECT_EQ(Board().m_bIntroPending, 0) << "a second new game and its intro";
    EXPECT_EQ(Board().m_nTadpolesLeft, CGameBoard::kTadpoles);
}

}  // namespace

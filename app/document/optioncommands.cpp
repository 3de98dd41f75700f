/*
 * Runs the Options menu dialogs, each under a CGamePause, so the bugs stand still while it is
 * open. Settings are copied into the dialog and come back only on OK, except for the high score
 * table, whose values always come back. Equations and difficulty also save a data file and deal or
 * start the level again.
 */
#include "app/document/difficultydlg.h"
#include "app/document/eqnsettingsdlg.h"
#include "app/document/gamepause.h"
#include "app/document/plopperdoc.h"
#include "app/document/soundsdlg.h"
#include "board/globals.h"
#include "scores/highscoredlg.h"
#include "sound/soundplayer.h"

namespace {

constexpr char kMulStar = '*';
constexpr char kMulCross = 'x';
constexpr char kDivSlash = '/';
constexpr char kDivSign = '\xF7';

}  // namespace

void CPlopperDoc::OnOptionsEquations() {
    const CGamePause pause;
    CEqnGen& gen = m_board.m_EqnGen;
    CEqnSettingsDlg dlg;
    // The box is ticked only for the star sign; any other stored sign shows unticked and becomes
    // the cross on OK.
    dlg.m_bMulStar = gen.m_cMulSign == kMulStar ? 1 : 0;
    dlg.m_bDivSlash = gen.m_cDivSign == kDivSlash ? 1 : 0;
    if (dlg.DoModal() != IDOK) {
        return;
    }
    gen.m_cMulSign = dlg.m_bMulStar ? kMulStar : kMulCross;
    gen.m_cDivSign = dlg.m_bDivSlash ? kDivSlash : kDivSign;
    gen.UpdateSettingsFile(0, m_folder);
    // Dealt again so the level's equations use the new signs.
    m_board.MakeLevelEquations();
}

// Whichever way the dialog ends, its values go back: a Clear counts even after Escape.
void CPlopperDoc::OnOptionsHighScores() {
    const CGamePause pause;
    CHighScoreTracker& table = m_board.m_HighScores;
    CHighScoreDlg dlg;
    dlg.m_strNames = table.m_strNames;
    dlg.m_nScores = table.m_nScores;
    dlg.m_nLevels = table.m_nLevels;
    dlg.DoModal();
    table.m_strNames = dlg.m_strNames;
    table.m_nScores = dlg.m_nScores;
    table.m_nLevels = dlg.m_nLevels;
    // 1 writes the state file, which holds the table.
    UpdateStateFile(1);
}

void CPlopperDoc::OnOptionsDifficulty() {
    const CGamePause pause;
    CDifficultyDlg dlg;
    dlg.m_bPlayHard = m_board.m_bPlayHard;
    // An unchanged Play Hard setting leaves the file and the level alone.
    if (dlg.DoModal() != IDOK || dlg.m_bPlayHard == m_board.m_bPlayHard) {
        return;
    }
    m_board.m_bPlayHard = dlg.m_bPlayHard;
    UpdateStateFile(1);
    m_board.StartLevel();
}

void CPlopperDoc::OnOptionsSounds() {
    const CGamePause pause;
    CSoundsDlg dlg;
    dlg.m_bSoundOn = g_bSoundOn;
    if (dlg.DoModal() == IDOK) {
        g_bSoundOn = dlg.m_bSoundOn;
    }
}

/*
 * Clearing copies the default table of a freshly built tracker into the dialog's copy, then
 * reloads the controls.
 */
#include "scores/highscoredlg.h"

#include "scores/highscoretracker.h"

void CHighScoreDlg::OnClear() {
    const CHighScoreTracker defaults;
    m_strNames = defaults.m_strNames;
    m_nScores = defaults.m_nScores;
    m_nLevels = defaults.m_nLevels;
    OnInitDialog();
}

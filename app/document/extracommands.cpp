#include "app/document/eqnrangesdlg.h"
#include "app/document/gamepause.h"
#include "app/document/mistakesdlg.h"
#include "app/document/plopperdoc.h"

// Accepted ranges go to the settings file and deal the level again, so the bugs show them at
// once; a fair deal gets another chance to say whether it can use them.
void CPlopperDoc::OnExtrasEquationRanges() {
    const CGamePause pause;
    CEqnRangesDlg dlg;
    dlg.m_gen = m_board.m_EqnGen;
    if (dlg.DoModal() != IDOK) {
        return;
    }
    m_board.m_EqnGen = dlg.m_gen;
    m_board.m_EqnGen.UpdateSettingsFile(0, m_folder);
    m_board.m_bFairDealWarned = 0;
    m_board.MakeLevelEquations();
}

void CPlopperDoc::OnExtrasMistakes() {
    const CGamePause pause;
    CMistakesDlg dlg;
    dlg.m_mistakes = m_board.m_Mistakes.Mistakes();
    dlg.DoModal();
}

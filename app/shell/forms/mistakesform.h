#pragma once

#include "app/shell/forms/formdialog.h"

class CMistakesDlg;

// "My Mistakes": one line per wrong bug in the order made, in large type, with what the bug
// really came to and which frog it was fed to. With every game's, newest first, each line names
// its game and a list shows one game or all.
class CMistakesForm : public CFormDialog {
public:
    static constexpr int kTableId = 1130;
    static constexpr int kGameFilterId = 1131;

    CMistakesForm(QWidget* pParent, const CMistakesDlg& dlg);
};

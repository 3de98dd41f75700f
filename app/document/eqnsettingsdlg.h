#pragma once

#include "platform/services/dialog.h"

// "Equation Settings": which signs the bugs' equations are written with.
class CEqnSettingsDlg : public CDialog {
public:
    static constexpr int IDD = 347;

    CEqnSettingsDlg() : CDialog(IDD) {}

    int m_bMulStar = 0;   // "Use  *  for multiplication" ticked
    int m_bDivSlash = 0;  // "Use  /  for division" ticked
};

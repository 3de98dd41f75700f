#pragma once

#include "equations/eqngen.h"
#include "platform/services/dialog.h"

// "Equation Ranges": the operators, the kinds of equation and the term ranges the generator
// deals from. OK accepts only settings the generator can always deal from.
class CEqnRangesDlg : public CDialog {
public:
    static constexpr int IDD = 360;

    CEqnRangesDlg() : CDialog(IDD) {}

    CEqnGen m_gen;  // the settings shown; OK stores the accepted ones here
};

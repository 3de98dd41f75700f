#pragma once

#include <array>

#include "app/shell/forms/formdialog.h"
#include "equations/eqngen.h"
#include "equations/rangecheck.h"

class CEqnRangesDlg;
class QCheckBox;
class QLineEdit;

// "Equation Ranges": operator and kind boxes, and the first-term and additional-term ranges as
// plain numbers, so that a settings file's values show as they are. OK checks them first;
// "Restore Defaults" shows the game's own settings.
class CEqnRangesForm : public CFormDialog {
public:
    static constexpr int kRestoreId = 1120;

    CEqnRangesForm(QWidget* pParent, CEqnRangesDlg& dlg);

protected:
    bool Exchange() override;

private:
    QWidget* MakeOperationsGroup();
    QWidget* MakeKindsGroup();
    QWidget* MakeRangeGroup(const char* title, int nFirstEdit);
    void Show(const CEqnGen& gen);
    // False, after telling the player, when an edit holds no whole number.
    bool ReadEdits(CEqnGen& gen);
    void Complain(const RangeFault& fault);

    CEqnRangesDlg& m_dlg;
    std::array<QCheckBox*, 7> m_boxes{};  // + - x / positive, three terms, bars
    std::array<QLineEdit*, 4> m_edits{};  // first from, to; additional from, to
};

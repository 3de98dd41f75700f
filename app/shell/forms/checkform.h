#pragma once

#include "app/shell/forms/formdialog.h"

class QCheckBox;

// A text above one check box (template id 1003), with OK and Cancel: the difficulty and the
// sounds dialogs. OK stores the box in the value.
class CCheckForm : public CFormDialog {
public:
    static constexpr int kBoxId = 1003;

    CCheckForm(QWidget* pParent, const QString& caption, const QString& text,
               const QString& boxText, int& bValue);

protected:
    bool Exchange() override;

private:
    int& m_bValue;
    QCheckBox* m_pBox;
};

#pragma once

#include "app/shell/forms/formdialog.h"

class CQuestionDlg;

// The question with Yes (IDOK) and No (IDCANCEL); No is the default button and has the focus,
// so Enter does not say Yes.
class CQuestionForm : public CFormDialog {
public:
    CQuestionForm(QWidget* pParent, const CQuestionDlg& dlg);
};

#pragma once

#include "app/shell/forms/formdialog.h"

class CProgressDlg;

// "Progress": the report drawn as it prints, and Export, which writes it as a CSV file of the
// levels and a PDF beside it with the same name. Without progress kept it says how to get it.
class CProgressForm : public CFormDialog {
public:
    static constexpr int kReportId = 1140;
    static constexpr int kExportId = 1141;

    CProgressForm(QWidget* pParent, const CProgressDlg& dlg);

private:
    void Export();

    const CProgressDlg& m_dlg;
};

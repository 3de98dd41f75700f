/*
 * Installs the notice as the data files' problem handler for its lifetime, and shows the first
 * reported sentence once a dialog host exists.
 */
#include "app/datafilenotice.h"

#include "platform/datafile.h"
#include "platform/dialog.h"

CDataFileNotice::CDataFileNotice() {
    SetDataFileProblemHandler([this](const std::string& sentence) { Report(sentence); });
}

CDataFileNotice::~CDataFileNotice() {
    SetDataFileProblemHandler({});
}

void CDataFileNotice::Report(const std::string& sentence) {
    // Only the first sentence is kept, but each later report still retries showing it.
    if (m_strPending.empty()) {
        m_strPending = sentence;
    }
    ShowPending();
}

void CDataFileNotice::ShowPending() {
    if (m_bTold || m_strPending.empty() || GetDialogHost() == nullptr) {
        return;
    }
    m_bTold = true;
    AfxMessageBox(m_strPending);
}

/*
 * Holds the first reported data-file problem and shows it in one message box once both a report
 * and WindowShown have happened, in either order.
 */
#include "app/document/datafilenotice.h"

#include "platform/services/dialog.h"
#include "platform/storage/datafile.h"

CDataFileNotice::CDataFileNotice() {
    SetDataFileProblemHandler([this](const std::string& sentence) { Report(sentence); });
}

CDataFileNotice::~CDataFileNotice() {
    SetDataFileProblemHandler({});
}

void CDataFileNotice::WindowShown() {
    m_bWindowShown = true;
    TellPending();
}

void CDataFileNotice::Report(const std::string& sentence) {
    if (m_strPending.empty()) {
        m_strPending = sentence;
    }
    TellPending();
}

void CDataFileNotice::TellPending() {
    if (m_bTold || !m_bWindowShown || m_strPending.empty()) {
        return;
    }
    // Set first, so a report made while the box is open is dropped.
    m_bTold = true;
    AfxMessageBox(m_strPending);
}

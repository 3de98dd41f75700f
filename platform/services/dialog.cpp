/*
 * Keeps the single installed dialog host in a global pointer and sends modal dialogs and message
 * boxes to it, answering IDCANCEL or doing nothing while none is installed.
 */
#include "platform/services/dialog.h"

namespace {
IDialogHost* g_pHost = nullptr;
}

int CDialog::DoModal() {
    return g_pHost != nullptr ? g_pHost->RunModal(*this) : IDCANCEL;
}

void SetDialogHost(IDialogHost* host) {
    g_pHost = host;
}

IDialogHost* GetDialogHost() {
    return g_pHost;
}

const char* AfxGetAppTitle() {
    return "munchy frog algebra i";
}

void AfxMessageBox(const std::string& text) {
    if (g_pHost != nullptr) {
        g_pHost->ShowMessage(text, AfxGetAppTitle());
    }
}

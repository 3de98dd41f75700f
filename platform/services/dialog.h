#pragma once

#include <string>

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// A modal dialog. The game's dialog classes hold their data members and behaviour; the
// dialog host shows them (Qt widgets in the program, a script in tests).
class CDialog {
public:
    explicit CDialog(int nIDTemplate) : m_nIDTemplate(nIDTemplate) {}
    virtual ~CDialog() = default;

    // Runs the dialog through the installed host; IDCANCEL when there is no host.
    int DoModal();
    // Called by the host before the dialog shows and whenever the dialog asks to reload its
    // controls from its data.
    virtual void OnInitDialog() {}

    int TemplateId() const { return m_nIDTemplate; }

private:
    int m_nIDTemplate;
};

// Shows modal dialogs and message boxes. Exactly one host is installed at a time.
class IDialogHost {
public:
    virtual ~IDialogHost() = default;
    virtual int RunModal(CDialog& dialog) = 0;
    virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
};

// The host in use; nullptr uninstalls it. The caller keeps the host alive while installed.
void SetDialogHost(IDialogHost* host);
IDialogHost* GetDialogHost();

// The application's title, the caption of every message box.
const char* AfxGetAppTitle();
// A modal message box with an OK button; does nothing when no host is installed.
void AfxMessageBox(const std::string& text);

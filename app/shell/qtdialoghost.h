#pragma once

#include <string>

#include "platform/services/dialog.h"

class QWidget;

// Shows the game's dialogs as Qt forms and its message boxes as Qt message boxes, modal over
// the parent. Installed as the dialog host while alive.
class QtDialogHost : public IDialogHost {
public:
    explicit QtDialogHost(QWidget* pParent);
    ~QtDialogHost() override;
    QtDialogHost(const QtDialogHost&) = delete;
    QtDialogHost& operator=(const QtDialogHost&) = delete;

    // The form for the dialog's template; IDCANCEL for a template without one.
    int RunModal(CDialog& dialog) override;
    void ShowMessage(const std::string& text, const std::string& caption) override;

private:
    QWidget* m_pParent;
};

#pragma once

#include <string>

#include "platform/services/dialog.h"

class QWidget;

// Shows the game's dialogs as Qt forms and its message boxes as Qt message boxes, modal over
// the parent. Installed as the dialog host while alive.
class CWidgetDialogHost : public IDialogHost {
public:
    explicit CWidgetDialogHost(QWidget* pParent);
    ~CWidgetDialogHost() override;
    CWidgetDialogHost(const CWidgetDialogHost&) = delete;
    CWidgetDialogHost& operator=(const CWidgetDialogHost&) = delete;

    // The form for the dialog's template; IDCANCEL for a template without one.
    int RunModal(CDialog& dialog) override;
    void ShowMessage(const std::string& text, const std::string& caption) override;

private:
    QWidget* Parent() const;

    QWidget* m_pParent;
};

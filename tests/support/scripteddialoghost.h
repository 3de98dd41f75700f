#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/dialog.h"

// Answers modal dialogs from a script and records message boxes. Installed while alive.
// Without a script entry a dialog is answered IDCANCEL untouched.
class ScriptedDialogHost : public IDialogHost {
public:
    using Answer = std::function<int(CDialog&)>;

    ScriptedDialogHost();
    ~ScriptedDialogHost() override;

    int RunModal(CDialog& dialog) override;
    void ShowMessage(const std::string& text, const std::string& caption) override;

    // Answers in the order given, one per dialog shown.
    std::vector<Answer> m_script;
    std::vector<int> m_shownTemplates;
    struct Message {
        std::string text;
        std::string caption;
    };
    std::vector<Message> m_messages;
    // Run while a message box is up, as the box's own event loop would run timers.
    std::function<void()> m_whileMessageShown;
};

/*
 * Installs itself as the dialog host. It records every shown template id and runs the dialog's
 * OnInitDialog before answering.
 */
#include "support/scripteddialoghost.h"

ScriptedDialogHost::ScriptedDialogHost() {
    SetDialogHost(this);
}

ScriptedDialogHost::~ScriptedDialogHost() {
    SetDialogHost(nullptr);
}

int ScriptedDialogHost::RunModal(CDialog& dialog) {
    m_shownTemplates.push_back(dialog.TemplateId());
    dialog.OnInitDialog();
    // The nth dialog ever shown takes m_script[n-1]. The count is never reset, so no script entry
    // is used twice.
    const std::size_t index = m_shownTemplates.size() - 1;
    if (index >= m_script.size()) {
        return IDCANCEL;
    }
    return m_script[index](dialog);
}

void ScriptedDialogHost::ShowMessage(const std::string& text, const std::string& caption) {
    m_messages.push_back({text, caption});
    if (m_whileMessageShown) {
        m_whileMessageShown();
    }
}

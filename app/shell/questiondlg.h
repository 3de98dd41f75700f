#pragma once

#include <string>

#include "platform/services/dialog.h"

// A question to answer Yes (IDOK) or No (IDCANCEL), No being the default, for a step that
// cannot be undone.
class CQuestionDlg : public CDialog {
public:
    static constexpr int IDD = 372;

    explicit CQuestionDlg(std::string strQuestion)
        : CDialog(IDD), m_strQuestion(std::move(strQuestion)) {}

    std::string m_strQuestion;  // UTF-8
};

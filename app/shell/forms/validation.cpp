#include "app/shell/forms/validation.h"

#include <QLineEdit>
#include <string>

#include "platform/services/dialog.h"

bool FitsLength(QLineEdit& edit, std::size_t nMax) {
    if (static_cast<std::size_t>(edit.text().toUcs4().size()) <= nMax) {
        return true;
    }
    AfxMessageBox("Please enter no more than " + std::to_string(nMax) + " characters.");
    edit.setFocus();
    edit.selectAll();
    return false;
}

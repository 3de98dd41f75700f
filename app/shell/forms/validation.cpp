/*
 * Checks an edit's length against a limit. It counts code points through toUcs4, so a character
 * outside the Basic Multilingual Plane counts once, not as two UTF-16 units.
 */
#include "app/shell/forms/validation.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "platform/drawing/qtbridge.h"
#include "platform/services/dialog.h"

bool FitsLength(QLineEdit& edit, std::size_t nMax) {
    if (static_cast<std::size_t>(edit.text().toUcs4().size()) <= nMax) {
        return true;
    }
    AfxMessageBox(ToWindows1252(
        QCoreApplication::translate("Dialogs", "Please enter no more than %1 characters.")
            .arg(nMax)));
    edit.setFocus();
    edit.selectAll();
    return false;
}

#pragma once

#include <QPixmap>
#include <QRect>

#include "app/shell/forms/formdialog.h"

class QLabel;

// The instructions: the pond behind pictures of the game's figures, each with its word, the
// product's title, the maker's address and web address, and OK.
class CAboutForm : public CFormDialog {
public:
    explicit CAboutForm(QWidget* pParent);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    // Positions are in dialog units.
    QLabel* AddText(const QString& text, QRect dlu);
    void AddPicture(const QPixmap& picture, QRect dlu);
    void AddFigures();
    void AddMaker();

    QPixmap m_pond;
};

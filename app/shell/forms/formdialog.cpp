#include "app/shell/forms/formdialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/services/dialog.h"

namespace {

// The 8-point dialog font averages 6 by 13 pixels a character; a dialog unit is a quarter of
// the width and an eighth of the height.
constexpr int kBaseWidth = 6;
constexpr int kBaseHeight = 13;
constexpr int kButtonWidthDlu = 50;
constexpr int kButtonHeightDlu = 14;
constexpr int kMarginDlu = 7;

}  // namespace

QString ControlName(int nId) {
    return QString::number(nId);
}

CFormDialog::CFormDialog(QWidget* pParent, const QString& caption, QSize dluSize)
    : QDialog(pParent),
      m_pControls(new QVBoxLayout),
      m_pButtons(new QVBoxLayout),
      m_pFooter(new QVBoxLayout) {
    setWindowTitle(caption);
    setFont(DialogFont());
    setFixedSize(ToPixels(dluSize));
    auto* pLayout = new QVBoxLayout(this);
    const QSize margin = ToPixels({kMarginDlu, kMarginDlu});
    pLayout->setContentsMargins(margin.width(), margin.height(), margin.width(), margin.height());
    auto* pTop = new QHBoxLayout;
    pTop->addLayout(m_pControls, 1);
    pTop->addLayout(m_pButtons);
    pLayout->addLayout(pTop, 1);
    pLayout->addLayout(m_pFooter);
    m_pButtons->addStretch();
}

QFont CFormDialog::DialogFont() {
    QFont font("Sans Serif");
    font.setPointSize(8);
    return font;
}

QSize CFormDialog::ToPixels(QSize dlu) {
    return {dlu.width() * kBaseWidth / 4, dlu.height() * kBaseHeight / 8};
}

void CFormDialog::accept() {
    if (Exchange()) {
        QDialog::accept();
    }
}

QPushButton* CFormDialog::AddButton(const QString& text, int nId) {
    auto* pButton = new QPushButton(text, this);
    pButton->setObjectName(ControlName(nId));
    pButton->setFixedSize(ToPixels({kButtonWidthDlu, kButtonHeightDlu}));
    const bool bFirst = m_pButtons->count() == 1;
    pButton->setDefault(bFirst);
    pButton->setAutoDefault(false);
    m_pButtons->insertWidget(m_pButtons->count() - 1, pButton);
    if (nId == IDOK) {
        connect(pButton, &QPushButton::clicked, this, &CFormDialog::accept);
    } else if (nId == IDCANCEL) {
        connect(pButton, &QPushButton::clicked, this, &CFormDialog::reject);
    }
    return pButton;
}

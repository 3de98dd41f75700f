#include "app/shell/forms/formdialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/services/dialog.h"

namespace {

// The 8-point dialog font averages 6 by 13 pixels a character; a dialog unit is a quarter of
// the width and an eighth of the height.
constexpr int kBaseWidth = 6;
constexpr int kBaseHeight = 13;
constexpr int kButtonWidthDlu = 50;
constexpr int kButtonHeightDlu = 14;
constexpr int kMarginDlu = 7;
constexpr int kButtonPaddingDlu = 4;  // each side of a button's text

}  // namespace

QString ControlName(int nId) {
    return QString::number(nId);
}

CFormDialog::CFormDialog(QWidget* pParent, const QString& caption, QSize dluSize)
    : QDialog(pParent),
      m_pControls(new QVBoxLayout),
      m_pButtons(new QVBoxLayout),
      m_pFooter(new QVBoxLayout),
      m_templateSize(ToPixels(dluSize)) {
    setWindowTitle(caption);
    setFont(DialogFont());
    setFixedSize(m_templateSize);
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

void CFormDialog::showEvent(QShowEvent* event) {
    FitContents();
    QDialog::showEvent(event);
}

// A translation may need more room than the template gives: the buttons widen together to
// their widest text, and the dialog grows to what its controls need, never below its template.
void CFormDialog::FitContents() {
    const int nPadding = ToPixels({kButtonPaddingDlu, 0}).width();
    int nWidth = ToPixels({kButtonWidthDlu, 0}).width();
    for (const QPushButton* pButton : m_buttons) {
        const QString text = QString(pButton->text()).remove('&');
        nWidth = std::max(nWidth, pButton->fontMetrics().horizontalAdvance(text) + 2 * nPadding);
    }
    for (QPushButton* pButton : m_buttons) {
        pButton->setFixedWidth(nWidth);
    }
    QSize size = m_templateSize.expandedTo(layout()->totalMinimumSize());
    if (layout()->hasHeightForWidth()) {
        size.setHeight(std::max(size.height(), layout()->totalHeightForWidth(size.width())));
    }
    setFixedSize(size);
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
    m_buttons.push_back(pButton);
    if (nId == IDOK) {
        connect(pButton, &QPushButton::clicked, this, &CFormDialog::accept);
    } else if (nId == IDCANCEL) {
        connect(pButton, &QPushButton::clicked, this, &CFormDialog::reject);
    }
    return pButton;
}

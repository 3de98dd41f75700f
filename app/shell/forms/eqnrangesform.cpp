#include "app/shell/forms/eqnrangesform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/document/eqnrangesdlg.h"
#include "platform/services/dialog.h"

namespace {

constexpr int kFirstBoxId = 1100;
constexpr int kFirstEditId = 1110;

constexpr std::int32_t CEqnGen::*kBoxFields[] = {
    &CEqnGen::m_bUseAdd,       &CEqnGen::m_bUseSub,    &CEqnGen::m_bUseMul,   &CEqnGen::m_bUseDiv,
    &CEqnGen::m_bPositiveOnly, &CEqnGen::m_bThreeTerm, &CEqnGen::m_bAbsolute,
};
const char* const kBoxTexts[] = {
    "Addition  +",           "Subtraction  -",       "Multiplication  x",    "Division  \u00F7",
    "Positive results only", "Three-term equations", "Absolute values  | |",
};
constexpr std::int32_t CEqnGen::*kEditFields[] = {
    &CEqnGen::m_nFirstMin,
    &CEqnGen::m_nFirstMax,
    &CEqnGen::m_nAddMin,
    &CEqnGen::m_nAddMax,
};
const char* const kEditNames[] = {"First term, from", "First term, to", "Additional terms, from",
                                  "Additional terms, to"};

// The edit a fault names; the operators have no edit.
int EditOf(RangeFault::Field field) {
    return static_cast<int>(field) - static_cast<int>(RangeFault::Field::kFirstMin);
}

}  // namespace

CEqnRangesForm::CEqnRangesForm(QWidget* pParent, CEqnRangesDlg& dlg)
    : CFormDialog(pParent, "Equation Ranges", {300, 175}), m_dlg(dlg) {
    auto* pColumns = new QHBoxLayout;
    auto* pLeft = new QVBoxLayout;
    pLeft->addWidget(MakeOperationsGroup());
    pLeft->addWidget(MakeKindsGroup());
    auto* pRight = new QVBoxLayout;
    pRight->addWidget(MakeRangeGroup("First term", 0));
    pRight->addWidget(MakeRangeGroup("Additional terms", 2));
    pRight->addStretch();
    pColumns->addLayout(pLeft);
    pColumns->addLayout(pRight);
    Controls()->addLayout(pColumns);
    Controls()->addStretch();
    AddButton("OK", IDOK);
    AddButton("Cancel", IDCANCEL);
    // Below the groups, where its long text fits.
    auto* pRestore = new QPushButton("Restore Defaults");
    pRestore->setObjectName(ControlName(kRestoreId));
    pRestore->setAutoDefault(false);
    connect(pRestore, &QPushButton::clicked, this, [this] { Show(CEqnGen()); });
    Footer()->addWidget(pRestore, 0, Qt::AlignLeft);
    Show(dlg.m_gen);
    m_boxes[0]->setFocus();
}

QWidget* CEqnRangesForm::MakeOperationsGroup() {
    auto* pGroup = new QGroupBox("Operations");
    auto* pLayout = new QVBoxLayout(pGroup);
    for (int i = 0; i < 4; ++i) {
        m_boxes[static_cast<std::size_t>(i)] = new QCheckBox(kBoxTexts[i]);
        pLayout->addWidget(m_boxes[static_cast<std::size_t>(i)]);
    }
    return pGroup;
}

QWidget* CEqnRangesForm::MakeKindsGroup() {
    auto* pGroup = new QGroupBox("Equations");
    auto* pLayout = new QVBoxLayout(pGroup);
    for (std::size_t i = 4; i < m_boxes.size(); ++i) {
        m_boxes[i] = new QCheckBox(kBoxTexts[i]);
        pLayout->addWidget(m_boxes[i]);
    }
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i]->setObjectName(ControlName(kFirstBoxId + static_cast<int>(i)));
    }
    return pGroup;
}

QWidget* CEqnRangesForm::MakeRangeGroup(const char* title, int nFirstEdit) {
    auto* pGroup = new QGroupBox(title);
    auto* pLayout = new QGridLayout(pGroup);
    for (int k = 0; k < 2; ++k) {
        const auto i = static_cast<std::size_t>(nFirstEdit + k);
        m_edits[i] = new QLineEdit;
        m_edits[i]->setObjectName(ControlName(kFirstEditId + static_cast<int>(i)));
        m_edits[i]->setMaxLength(12);
        pLayout->addWidget(new QLabel(k == 0 ? "from" : "to"), k, 0);
        pLayout->addWidget(m_edits[i], k, 1);
    }
    return pGroup;
}

void CEqnRangesForm::Show(const CEqnGen& gen) {
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i]->setChecked(gen.*kBoxFields[i] != 0);
    }
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        m_edits[i]->setText(QString::number(gen.*kEditFields[i]));
    }
}

bool CEqnRangesForm::ReadEdits(CEqnGen& gen) {
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        const std::optional<std::int32_t> nValue =
            ReadBound(m_edits[i]->text().trimmed().toStdString());
        if (!nValue) {
            AfxMessageBox(std::string(kEditNames[i]) + ": please type a whole number.");
            m_edits[i]->setFocus();
            m_edits[i]->selectAll();
            return false;
        }
        gen.*kEditFields[i] = *nValue;
    }
    return true;
}

void CEqnRangesForm::Complain(const RangeFault& fault) {
    AfxMessageBox(fault.strMessage);
    const int nEdit = EditOf(fault.field);
    if (nEdit < 0) {
        m_boxes[0]->setFocus();
        return;
    }
    m_edits[static_cast<std::size_t>(nEdit)]->setFocus();
    m_edits[static_cast<std::size_t>(nEdit)]->selectAll();
}

bool CEqnRangesForm::Exchange() {
    CEqnGen gen = m_dlg.m_gen;
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        gen.*kBoxFields[i] = m_boxes[i]->isChecked() ? 1 : 0;
    }
    if (!ReadEdits(gen)) {
        return false;
    }
    if (const std::optional<RangeFault> fault = CheckRanges(gen)) {
        Complain(*fault);
        return false;
    }
    m_dlg.m_gen = gen;
    return true;
}

/*
 * Builds the Equation Ranges dialog from parallel tables. Each check box and each edit is tied to
 * a CEqnGen field by a member pointer, so Show and Exchange can walk the widgets by index.
 * Exchange fills a copy of the dialog's generator and checks it before storing it. Nothing reaches
 * m_dlg until every edit parses and CheckRanges finds no fault.
 */
#include "app/shell/forms/eqnrangesform.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/document/eqnrangesdlg.h"
#include "platform/drawing/qtbridge.h"
#include "platform/services/dialog.h"

namespace {

// The box object names run from 1100 to 1106, in the order of m_boxes.
constexpr int kFirstBoxId = 1100;
// The edit object names run from 1110 to 1113, in the order of m_edits.
constexpr int kFirstEditId = 1110;

// Index i here, in kBoxTexts and in m_boxes all name the same setting. The first four are the
// operations group and the other three are the kinds group.
constexpr std::int32_t CEqnGen::*kBoxFields[] = {
    &CEqnGen::m_bUseAdd,       &CEqnGen::m_bUseSub,    &CEqnGen::m_bUseMul,   &CEqnGen::m_bUseDiv,
    &CEqnGen::m_bPositiveOnly, &CEqnGen::m_bThreeTerm, &CEqnGen::m_bAbsolute,
};
const char* const kBoxTexts[] = {
    QT_TRANSLATE_NOOP("Equation Ranges", "Addition  +"),
    QT_TRANSLATE_NOOP("Equation Ranges", "Subtraction  -"),
    QT_TRANSLATE_NOOP("Equation Ranges", "Multiplication  x"),
    QT_TRANSLATE_NOOP("Equation Ranges", "Division  \u00F7"),
    QT_TRANSLATE_NOOP("Equation Ranges", "Positive results only"),
    QT_TRANSLATE_NOOP("Equation Ranges", "Three-term equations"),
    QT_TRANSLATE_NOOP("Equation Ranges", "Absolute values  | |"),
};
// Index i here, in kEditNames and in m_edits all name the same bound. Edits 0 and 1 are the
// first-term group and edits 2 and 3 are the additional-terms group.
constexpr std::int32_t CEqnGen::*kEditFields[] = {
    &CEqnGen::m_nFirstMin,
    &CEqnGen::m_nFirstMax,
    &CEqnGen::m_nAddMin,
    &CEqnGen::m_nAddMax,
};
const char* const kEditNames[] = {QT_TRANSLATE_NOOP("Equation Ranges", "First term, from"),
                                  QT_TRANSLATE_NOOP("Equation Ranges", "First term, to"),
                                  QT_TRANSLATE_NOOP("Equation Ranges", "Additional terms, from"),
                                  QT_TRANSLATE_NOOP("Equation Ranges", "Additional terms, to")};

// Translates at run time a string marked with QT_TRANSLATE_NOOP, in the same context it was marked
// in.
QString RangesText(const char* source) {
    return QCoreApplication::translate("Equation Ranges", source);
}

// The edit a fault names; the operators have no edit.
int EditOf(RangeFault::Field field) {
    // kFirstMin maps to edit 0. This relies on the fields from kFirstMin onward following the
    // order of kEditFields. Any field listed before kFirstMin gives a negative result, which
    // Complain treats as a box.
    return static_cast<int>(field) - static_cast<int>(RangeFault::Field::kFirstMin);
}

}  // namespace

CEqnRangesForm::CEqnRangesForm(QWidget* pParent, CEqnRangesDlg& dlg)
    : CFormDialog(pParent, QCoreApplication::translate("Equation Ranges", "Equation Ranges"),
                  {300, 175}),
      m_dlg(dlg) {
    auto* pColumns = new QHBoxLayout;
    auto* pLeft = new QVBoxLayout;
    // MakeKindsGroup names all seven boxes, so it must run after MakeOperationsGroup has created
    // the first four.
    pLeft->addWidget(MakeOperationsGroup());
    pLeft->addWidget(MakeKindsGroup());
    auto* pRight = new QVBoxLayout;
    pRight->addWidget(MakeRangeGroup(QT_TRANSLATE_NOOP("Equation Ranges", "First term"), 0));
    // The second argument is the index of the group's first edit: 0 fills edits 0 and 1, and 2
    // fills edits 2 and 3.
    pRight->addWidget(MakeRangeGroup(QT_TRANSLATE_NOOP("Equation Ranges", "Additional terms"), 2));
    pRight->addStretch();
    pColumns->addLayout(pLeft);
    pColumns->addLayout(pRight);
    Controls()->addLayout(pColumns);
    Controls()->addStretch();
    AddButton(QCoreApplication::translate("Dialogs", "OK"), IDOK);
    AddButton(QCoreApplication::translate("Dialogs", "Cancel"), IDCANCEL);
    // Below the groups, where its long text fits.
    auto* pRestore =
        new QPushButton(QCoreApplication::translate("Equation Ranges", "Restore Defaults"));
    pRestore->setObjectName(ControlName(kRestoreId));
    pRestore->setAutoDefault(false);
    // This only refills the controls with a default-constructed generator. The dialog's data
    // changes only if OK then succeeds.
    connect(pRestore, &QPushButton::clicked, this, [this] { Show(CEqnGen()); });
    Footer()->addWidget(pRestore, 0, Qt::AlignLeft);
    // Shows the values already stored, unchanged, so a settings file's numbers appear as they are.
    Show(dlg.m_gen);
    m_boxes[0]->setFocus();
}

QWidget* CEqnRangesForm::MakeOperationsGroup() {
    auto* pGroup = new QGroupBox(QCoreApplication::translate("Equation Ranges", "Operations"));
    auto* pLayout = new QVBoxLayout(pGroup);
    for (int i = 0; i < 4; ++i) {
        m_boxes[static_cast<std::size_t>(i)] = new QCheckBox(RangesText(kBoxTexts[i]));
        pLayout->addWidget(m_boxes[static_cast<std::size_t>(i)]);
    }
    return pGroup;
}

QWidget* CEqnRangesForm::MakeKindsGroup() {
    auto* pGroup = new QGroupBox(QCoreApplication::translate("Equation Ranges", "Equations"));
    auto* pLayout = new QVBoxLayout(pGroup);
    for (std::size_t i = 4; i < m_boxes.size(); ++i) {
        m_boxes[i] = new QCheckBox(RangesText(kBoxTexts[i]));
        pLayout->addWidget(m_boxes[i]);
    }
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i]->setObjectName(ControlName(kFirstBoxId + static_cast<int>(i)));
    }
    return pGroup;
}

QWidget* CEqnRangesForm::MakeRangeGroup(const char* title, int nFirstEdit) {
    auto* pGroup = new QGroupBox(RangesText(title));
    auto* pLayout = new QGridLayout(pGroup);
    for (int k = 0; k < 2; ++k) {
        const auto i = static_cast<std::size_t>(nFirstEdit + k);
        m_edits[i] = new QLineEdit;
        m_edits[i]->setObjectName(ControlName(kFirstEditId + static_cast<int>(i)));
        // Caps the typed length. Whether the number fits is left to ReadBound.
        m_edits[i]->setMaxLength(12);
        pLayout->addWidget(
            new QLabel(k == 0 ? QCoreApplication::translate("Equation Ranges", "from")
                              : QCoreApplication::translate("Equation Ranges", "to")),
            k, 0);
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
            // The message names the edit through kEditNames, for example "First term, to: please
            // type a whole number."
            AfxMessageBox(ToWindows1252(
                QCoreApplication::translate("Equation Ranges", "%1: please type a whole number.")
                    .arg(RangesText(kEditNames[i]))));
            m_edits[i]->setFocus();
            // Stops at the first bad edit, leaving the later edits unread.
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
        // A fault with no edit of its own, such as an operator choice, sends the focus to the
        // first operation box.
        m_boxes[0]->setFocus();
        return;
    }
    m_edits[static_cast<std::size_t>(nEdit)]->setFocus();
    m_edits[static_cast<std::size_t>(nEdit)]->selectAll();
}

bool CEqnRangesForm::Exchange() {
    // Starting from the stored generator keeps any fields that the form does not show.
    CEqnGen gen = m_dlg.m_gen;
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        gen.*kBoxFields[i] = m_boxes[i]->isChecked() ? 1 : 0;
    }
    if (!ReadEdits(gen)) {
        return false;
    }
    // Range rules are checked only after all four numbers have parsed.
    if (const std::optional<RangeFault> fault = CheckRanges(gen)) {
        Complain(*fault);
        return false;
    }
    // This is the only place where the form writes to the dialog's data.
    m_dlg.m_gen = gen;
    return true;
}

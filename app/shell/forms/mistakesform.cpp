#include "app/shell/forms/mistakesform.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/document/mistakesdlg.h"
#include "platform/drawing/qtbridge.h"
#include "platform/services/dialog.h"

namespace {

constexpr int kLargePoints = 13;

const char* const kColumns[] = {
    QT_TRANSLATE_NOOP("My Mistakes", "Level"), QT_TRANSLATE_NOOP("My Mistakes", "The bug"),
    QT_TRANSLATE_NOOP("My Mistakes", "a was"), QT_TRANSLATE_NOOP("My Mistakes", "It really is"),
    QT_TRANSLATE_NOOP("My Mistakes", "You fed it to")};

QStringList RowOf(const Mistake& mistake) {
    const QString variable =
        mistake.cVariable != '\0' ? QString(QChar(mistake.cVariable)) : QString("-");
    return {
        QString::number(mistake.nLevel), FromWindows1252(mistake.strEquation), variable,
        QString::number(mistake.nTrueValue),
        QCoreApplication::translate("My Mistakes", "the frog with %1").arg(mistake.nFrogNumber)};
}

QString Summary(std::size_t nMistakes) {
    if (nMistakes == 0) {
        return QCoreApplication::translate("My Mistakes",
                                           "No wrong bugs yet in this game. Well done!");
    }
    return QCoreApplication::translate(
               "My Mistakes",
               "Wrong bugs in this game: %1. Each line shows what the bug really came to.")
        .arg(nMistakes);
}

QTableWidget* MakeTable(const std::vector<Mistake>& mistakes, const QFont& font) {
    auto* pTable = new QTableWidget(static_cast<int>(mistakes.size()), std::size(kColumns));
    pTable->setObjectName(ControlName(CMistakesForm::kTableId));
    pTable->setFont(font);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->setSelectionMode(QAbstractItemView::NoSelection);
    pTable->verticalHeader()->setVisible(false);
    for (int c = 0; c < pTable->columnCount(); ++c) {
        pTable->setHorizontalHeaderItem(
            c, new QTableWidgetItem(QCoreApplication::translate("My Mistakes", kColumns[c])));
    }
    for (std::size_t r = 0; r < mistakes.size(); ++r) {
        const QStringList cells = RowOf(mistakes[r]);
        for (int c = 0; c < cells.size(); ++c) {
            auto* pItem = new QTableWidgetItem(cells[c]);
            pItem->setTextAlignment(Qt::AlignCenter);
            pTable->setItem(static_cast<int>(r), c, pItem);
        }
    }
    pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    pTable->horizontalHeader()->setStretchLastSection(true);
    pTable->resizeRowsToContents();
    return pTable;
}

}  // namespace

CMistakesForm::CMistakesForm(QWidget* pParent, const CMistakesDlg& dlg)
    : CFormDialog(pParent, QCoreApplication::translate("My Mistakes", "My Mistakes"), {400, 230}) {
    QFont large = font();
    large.setPointSize(kLargePoints);
    auto* pSummary = new QLabel(Summary(dlg.m_mistakes.size()));
    pSummary->setFont(large);
    pSummary->setWordWrap(true);
    Controls()->addWidget(pSummary);
    Controls()->addWidget(MakeTable(dlg.m_mistakes, large), 1);
    AddButton(QCoreApplication::translate("Dialogs", "OK"), IDOK)->setFocus();
}

/*
 * Fills a read-only table with one row per wrong bug. It shows either the current game's list, or
 * every game's list with a column naming the game and a combo box that hides the other games'
 * rows. The filter finds rows purely by position: it walks the games and their mistakes in the
 * same order AllGamesTable added them. The summary and the table use the dialog font enlarged to
 * 13 points.
 */
#include "app/shell/forms/mistakesform.h"

#include <QComboBox>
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

// This point size is used for both the summary text and the table.
constexpr int kLargePoints = 13;

const char* const kColumns[] = {
    QT_TRANSLATE_NOOP("My Mistakes", "Level"), QT_TRANSLATE_NOOP("My Mistakes", "The bug"),
    QT_TRANSLATE_NOOP("My Mistakes", "a was"), QT_TRANSLATE_NOOP("My Mistakes", "It really is"),
    QT_TRANSLATE_NOOP("My Mistakes", "You fed it to")};

QStringList RowOf(const Mistake& mistake) {
    // A '\0' variable, meaning the equation has none, shows as "-".
    const QString variable =
        mistake.cVariable != '\0' ? QString(QChar(mistake.cVariable)) : QString("-");
    // Each row has one cell per kColumns entry, in the same order.
    return {
        QString::number(mistake.nLevel), FromWindows1252(mistake.strEquation), variable,
        QString::number(mistake.nTrueValue),
        QCoreApplication::translate("My Mistakes", "the frog with %1").arg(mistake.nFrogNumber)};
}

QString Summary(std::size_t nMistakes) {
    // With no mistakes, the text praises the player instead of giving a count of 0.
    if (nMistakes == 0) {
        return QCoreApplication::translate("My Mistakes",
                                           "No wrong bugs yet in this game. Well done!");
    }
    return QCoreApplication::translate(
               "My Mistakes",
               "Wrong bugs in this game: %1. Each line shows what the bug really came to.")
        .arg(nMistakes);
}

QTableWidget* MakeTable(const QStringList& columns, const std::vector<QStringList>& rows,
                        const QFont& font) {
    // Each row holds as many cells as the row lists. The column count comes from the header list.
    auto* pTable = new QTableWidget(static_cast<int>(rows.size()), columns.size());
    pTable->setObjectName(ControlName(CMistakesForm::kTableId));
    pTable->setFont(font);
    // Cells can be neither edited nor selected, so the table only displays.
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->setSelectionMode(QAbstractItemView::NoSelection);
    pTable->verticalHeader()->setVisible(false);
    pTable->setHorizontalHeaderLabels(columns);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            auto* pItem = new QTableWidgetItem(rows[r][c]);
            pItem->setTextAlignment(Qt::AlignCenter);
            pTable->setItem(static_cast<int>(r), c, pItem);
        }
    }
    // Columns size to their text, and the last column takes the remaining width.
    pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    pTable->horizontalHeader()->setStretchLastSection(true);
    pTable->resizeRowsToContents();
    return pTable;
}

QStringList Columns() {
    QStringList columns;
    // Translated at run time from the strings marked in kColumns.
    for (const char* column : kColumns) {
        columns << QCoreApplication::translate("My Mistakes", column);
    }
    return columns;
}

QTableWidget* ThisGameTable(const std::vector<Mistake>& mistakes, const QFont& font) {
    std::vector<QStringList> rows;
    for (const Mistake& mistake : mistakes) {
        rows.push_back(RowOf(mistake));
    }
    return MakeTable(Columns(), rows, font);
}

// The first column names the game; its row count per game in order, for the filter.
QTableWidget* AllGamesTable(const std::vector<GameMistakes>& games, const QFont& font) {
    std::vector<QStringList> rows;
    for (const GameMistakes& game : games) {
        for (const Mistake& mistake : game.mistakes) {
            // The game's start text is prepended as an extra first cell. Rows follow game order,
            // then mistake order within each game.
            rows.push_back(QStringList{QString::fromStdString(game.strStarted)} + RowOf(mistake));
        }
    }
    // The heading list gains "Game of" in front, matching the extra cell in each row.
    return MakeTable(QStringList{QCoreApplication::translate("My Mistakes", "Game of")} + Columns(),
                     rows, font);
}

// "All games", then each game by when it began, newest first.
QComboBox* GameFilter(const std::vector<GameMistakes>& games, QTableWidget* pTable) {
    auto* pFilter = new QComboBox;
    pFilter->setObjectName(ControlName(CMistakesForm::kGameFilterId));
    pFilter->addItem(QCoreApplication::translate("My Mistakes", "All games"));
    // Item g + 1 stands for games[g], and the label shows that game's mistake count.
    for (const GameMistakes& game : games) {
        pFilter->addItem(QCoreApplication::translate("My Mistakes", "The game of %1 (%2)")
                             .arg(QString::fromStdString(game.strStarted))
                             .arg(game.mistakes.size()));
    }
    // The lambda keeps a reference to games, so the vector must outlive the filter. It is the
    // dialog's own m_games here.
    QObject::connect(pFilter, &QComboBox::currentIndexChanged, pTable, [&games, pTable](int n) {
        int nRow = 0;
        for (int g = 0; g < static_cast<int>(games.size()); ++g) {
            for (std::size_t i = 0; i < games[static_cast<std::size_t>(g)].mistakes.size(); ++i) {
                // Index 0 shows every row. Any other index n shows only the rows of games[n - 1].
                // For example, with games of 2 and 3 mistakes and n = 2, rows 0 and 1 are hidden
                // and rows 2 to 4 are shown.
                pTable->setRowHidden(nRow++, n != 0 && n != g + 1);
            }
        }
    });
    return pFilter;
}

}  // namespace

CMistakesForm::CMistakesForm(QWidget* pParent, const CMistakesDlg& dlg)
    : CFormDialog(pParent, QCoreApplication::translate("My Mistakes", "My Mistakes"), {400, 230}) {
    // Starts from the dialog's own font so the family stays the same and only the size grows.
    QFont large = font();
    large.setPointSize(kLargePoints);
    // Any stored game history switches the form to the all-games view, whatever m_mistakes holds.
    const bool bAllGames = !dlg.m_games.empty();
    auto* pSummary =
        new QLabel(bAllGames ? QCoreApplication::translate(
                                   "My Mistakes",
                                   "Wrong bugs of your games, the newest first. Each line "
                                   "shows what the bug really came to.")
                             : Summary(dlg.m_mistakes.size()));
    pSummary->setFont(large);
    pSummary->setWordWrap(true);
    Controls()->addWidget(pSummary);
    if (bAllGames) {
        QTableWidget* pTable = AllGamesTable(dlg.m_games, large);
        Controls()->addWidget(GameFilter(dlg.m_games, pTable));
        // A stretch factor of 1 gives the table all the spare height.
        Controls()->addWidget(pTable, 1);
    } else {
        Controls()->addWidget(ThisGameTable(dlg.m_mistakes, large), 1);
    }
    AddButton(QCoreApplication::translate("Dialogs", "OK"), IDOK)->setFocus();
}

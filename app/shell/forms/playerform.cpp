/*
 * Backs the Players dialog with a CPlayerDlg it borrows. That object holds the player list, the
 * selected index and the chosen folder; this form shows them and forwards its buttons to it. New,
 * Rename and Remove each call into the CPlayerDlg, which changes the roster and reloads its own
 * list. Load then copies that list and selection back into the widgets. Exchange writes the
 * outcome into m_strChosen: empty for No Player, otherwise the selected player's folder name.
 */
#include "app/shell/forms/playerform.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/playerdlg.h"
#include "platform/services/dialog.h"

namespace {

constexpr int kLargePoints = 13;
constexpr QSize kSizeDlu(240, 170);

}  // namespace

CPlayerForm::CPlayerForm(QWidget* pParent, CPlayerDlg& dlg)
    : CFormDialog(pParent, QCoreApplication::translate("CPlayerForm", "Players"), kSizeDlu),
      m_dlg(dlg),
      m_pNow(new QLabel),
      m_pList(new QListWidget) {
    QFont large = font();
    large.setPointSize(kLargePoints);
    m_pNow->setObjectName(ControlName(kNowId));
    m_pNow->setWordWrap(true);
    m_pList->setObjectName(ControlName(kListId));
    m_pList->setFont(large);
    Controls()->addWidget(m_pNow);
    Controls()->addWidget(m_pList, 1);
    m_pPlayAs = AddButton(QCoreApplication::translate("CPlayerForm", "Play as"), IDOK);
    connect(AddButton(QCoreApplication::translate("CPlayerForm", "New..."), kNewId),
            &QPushButton::clicked, this, [this] {
                // OnNew has already reloaded m_dlg's list and moved its selection to the new
                // player, so Load only has to copy them into the widgets.
                m_dlg.OnNew();
                Load();
            });
    m_pRename = AddButton(QCoreApplication::translate("CPlayerForm", "Rename..."), kRenameId);
    connect(m_pRename, &QPushButton::clicked, this,
            [this] { OnSelected([this](std::size_t i) { m_dlg.OnRename(i); }); });
    m_pRemove = AddButton(QCoreApplication::translate("CPlayerForm", "Remove..."), kRemoveId);
    connect(m_pRemove, &QPushButton::clicked, this,
            [this] { OnSelected([this](std::size_t i) { m_dlg.OnRemove(i); }); });
    connect(AddButton(QCoreApplication::translate("CPlayerForm", "No Player"), kNoPlayerId),
            &QPushButton::clicked, this, [this] {
                // The flag is set before accept, so Exchange sees it and clears the chosen folder
                // instead of reading the current row.
                m_bNoPlayer = true;
                accept();
            });
    AddButton(QCoreApplication::translate("CPlayerForm", "Close"), IDCANCEL);
    connect(m_pList, &QListWidget::currentRowChanged, this, &CPlayerForm::OnSelectionChanged);
    connect(m_pList, &QListWidget::itemActivated, this, &CPlayerForm::accept);
    // Load runs after m_pPlayAs, m_pRename and m_pRemove exist, because OnSelectionChanged enables
    // or disables them.
    Load();
    m_pList->setFocus();
}

void CPlayerForm::Load() {
    const std::string now = m_dlg.CurrentName();
    m_pNow->setText(now.empty() ? QCoreApplication::translate(
                                      "CPlayerForm",
                                      "Nobody has chosen a name yet: the game keeps the shared "
                                      "scores and settings.\nChoose a player, or make a new one.")
                                : QCoreApplication::translate("CPlayerForm", "Now playing: %1")
                                      .arg(QString::fromStdString(now)));
    m_pList->clear();
    for (const Player& player : m_dlg.m_players) {
        m_pList->addItem(QString::fromStdString(player.name));
    }
    // m_nSelected is -1 for an empty roster, which leaves no row current, so the three buttons
    // that need a player are disabled.
    m_pList->setCurrentRow(m_dlg.m_nSelected);
    OnSelectionChanged();
}

void CPlayerForm::OnSelectionChanged() {
    const bool bSelected = m_pList->currentRow() >= 0;
    m_pPlayAs->setEnabled(bSelected);
    m_pRename->setEnabled(bSelected);
    m_pRemove->setEnabled(bSelected);
}

template <typename Action>
void CPlayerForm::OnSelected(Action action) {
    const int row = m_pList->currentRow();
    if (row >= 0) {
        action(static_cast<std::size_t>(row));
        Load();
    }
}

bool CPlayerForm::Exchange() {
    const int row = m_pList->currentRow();
    if (m_bNoPlayer) {
        m_dlg.m_strChosen.clear();
        return true;
    }
    // A row of -1 (nothing selected) refuses the exchange, and so does a row past the end of
    // m_players.
    if (row < 0 || static_cast<std::size_t>(row) >= m_dlg.m_players.size()) {
        return false;
    }
    m_dlg.m_strChosen = m_dlg.m_players[static_cast<std::size_t>(row)].folderName;
    return true;
}

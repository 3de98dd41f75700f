/*
 * Holds the state behind the Players dialog: a copy of the roster's players, the selected index
 * and the folder of the player now playing. It also keeps m_strChosen for the form to fill. New,
 * Rename and Remove each ask the player through nested modal dialogs and then change the
 * CPlayerRoster. Any error text the roster returns is shown in a message box. Afterwards the copy
 * is reloaded so the form can show it again.
 */
#include "app/shell/playerdlg.h"

#include <QCoreApplication>
#include <utility>

#include "app/shell/playernamedlg.h"
#include "app/shell/questiondlg.h"
#include "platform/drawing/qtbridge.h"

namespace {

// Message boxes speak Windows-1252; a name's characters outside it show as '?'.
void Tell(const std::string& sentence) {
    AfxMessageBox(ToWindows1252(QString::fromStdString(sentence)));
}

}  // namespace

CPlayerDlg::CPlayerDlg(CPlayerRoster& roster, std::string strCurrent)
    : CDialog(IDD), m_strCurrent(std::move(strCurrent)), m_roster(roster) {}

void CPlayerDlg::OnInitDialog() {
    Reload(m_strCurrent);
}

void CPlayerDlg::Reload(const std::string& selectFolder) {
    m_players = m_roster.Players();
    // When selectFolder matches nobody, the selection falls back to the first player, or -1 for an
    // empty roster; folder names are compared, not display names.
    m_nSelected = m_players.empty() ? -1 : 0;
    for (std::size_t i = 0; i < m_players.size(); ++i) {
        if (m_players[i].folderName == selectFolder) {
            m_nSelected = static_cast<int>(i);
        }
    }
}

std::string CPlayerDlg::CurrentName() const {
    for (const Player& player : m_players) {
        if (player.folderName == m_strCurrent) {
            return player.name;
        }
    }
    return {};
}

template <typename Take>
bool CPlayerDlg::AskName(bool bRename, std::string name, Take take) {
    // Loops until the roster accepts a name or the player cancels; after a problem the dialog
    // reopens with the rejected name still in it.
    for (;;) {
        CPlayerNameDlg dlg(bRename);
        dlg.m_strName = std::move(name);
        if (dlg.DoModal() != IDOK) {
            return false;
        }
        // take returns an empty string on success, otherwise the problem to tell the player.
        const std::string problem = take(dlg.m_strName);
        if (problem.empty()) {
            return true;
        }
        Tell(problem);
        name = dlg.m_strName;
    }
}

void CPlayerDlg::OnNew() {
    Player added;
    if (AskName(false, {}, [&](const std::string& name) { return m_roster.Add(name, &added); })) {
        Reload(added.folderName);
    }
}

void CPlayerDlg::OnRename(std::size_t nIndex) {
    if (nIndex >= m_players.size()) {
        return;
    }
    const Player player = m_players[nIndex];
    AskName(true, player.name,
            [&](const std::string& name) { return m_roster.Rename(player, name); });
    // Reload runs whether the rename succeeded or was cancelled, and reselects the player by the
    // folder name taken before the rename.
    Reload(player.folderName);
}

void CPlayerDlg::OnRemove(std::size_t nIndex) {
    if (nIndex >= m_players.size()) {
        return;
    }
    const Player player = m_players[nIndex];
    CQuestionDlg question(
        QCoreApplication::translate("CPlayerDlg",
                                    "Remove the player %1 with all their scores and settings? "
                                    "This cannot be undone.")
            .arg(QString::fromStdString(player.name))
            .toStdString());
    if (question.DoModal() != IDOK) {
        return;
    }
    if (const std::string problem = m_roster.Remove(player); !problem.empty()) {
        Tell(problem);
    }
    // The selection goes back to the player now playing, or to the first one when that folder is
    // no longer in the list.
    Reload(m_strCurrent);
}

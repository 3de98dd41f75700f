#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/shell/playerroster.h"
#include "platform/services/dialog.h"

// "Players": the players by name with New, Rename, Remove and Play as. New, Rename and Remove
// change the roster at once, asking through the dialog host (a name; Remove asks first) and
// telling the player what went wrong; each leaves m_players read again from the roster. The
// dialog ends with IDOK when someone is chosen to play, m_strChosen holding their folder name
// (empty: no player), and IDCANCEL when closed.
class CPlayerDlg : public CDialog {
public:
    static constexpr int IDD = 370;

    // `strCurrent` is the folder name of the one who plays now; empty: no player.
    CPlayerDlg(CPlayerRoster& roster, std::string strCurrent);

    // Reads m_players and selects the one who plays now.
    void OnInitDialog() override;
    // Asks a name until it is taken or the question is cancelled; selects the new player.
    void OnNew();
    void OnRename(std::size_t nIndex);
    void OnRemove(std::size_t nIndex);
    // The name of the one who plays now, for the form; empty: no player.
    std::string CurrentName() const;

    std::vector<Player> m_players;
    std::string m_strCurrent;
    std::string m_strChosen;
    int m_nSelected = -1;  // index into m_players; -1: none

private:
    // Asks for a name (starting from `name`) until `take` accepts one; false when cancelled.
    template <typename Take>
    bool AskName(bool bRename, std::string name, Take take);
    void Reload(const std::string& selectFolder);

    CPlayerRoster& m_roster;
};

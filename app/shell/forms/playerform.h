#pragma once

#include "app/shell/forms/formdialog.h"

class CPlayerDlg;
class QLabel;
class QListWidget;
class QPushButton;

// "Players": who plays now, the players in a list in large type, and the buttons of the
// dialog. Play as (or a double click) plays as the selected player, No Player plays with
// nobody's name; Rename, Remove and Play as need a selected player.
class CPlayerForm : public CFormDialog {
public:
    static constexpr int kListId = 1140;
    static constexpr int kNowId = 1141;
    static constexpr int kNewId = 1142;
    static constexpr int kRenameId = 1143;
    static constexpr int kRemoveId = 1144;
    static constexpr int kNoPlayerId = 1145;

    CPlayerForm(QWidget* pParent, CPlayerDlg& dlg);

protected:
    bool Exchange() override;

private:
    void Load();
    // The selected player's index, after an action of the dialog on it, the list again.
    template <typename Action>
    void OnSelected(Action action);
    void OnSelectionChanged();

    CPlayerDlg& m_dlg;
    QLabel* m_pNow;
    QListWidget* m_pList;
    QPushButton* m_pPlayAs = nullptr;
    QPushButton* m_pRename = nullptr;
    QPushButton* m_pRemove = nullptr;
    bool m_bNoPlayer = false;
};

#pragma once

#include <string>
#include <vector>

#include "board/mistakelog.h"
#include "platform/services/dialog.h"

// One game's wrong bugs, newest first, under the local date and time it began.
struct GameMistakes {
    std::string strStarted;
    std::vector<Mistake> mistakes;
};

// "My Mistakes": this game's wrong bug clicks, to look back at; with progress kept, every
// game's.
class CMistakesDlg : public CDialog {
public:
    static constexpr int IDD = 361;

    CMistakesDlg() : CDialog(IDD) {}

    std::vector<Mistake> m_mistakes;  // this game's, in the order made
    // With progress kept, every game's, the newest game first, this one included; empty
    // otherwise, and m_mistakes alone are shown.
    std::vector<GameMistakes> m_games;
};

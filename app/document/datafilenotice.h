#pragma once

#include <string>

// Tells the player once a run that a data file cannot be saved: the first problem the data files
// report is shown in a message box, later ones are dropped, so play goes on undisturbed. The
// state file is read before the window exists, so problems wait for WindowShown and are told at
// once after it. Installed as the data files' problem handler while alive.
class CDataFileNotice {
public:
    CDataFileNotice();
    ~CDataFileNotice();
    CDataFileNotice(const CDataFileNotice&) = delete;
    CDataFileNotice& operator=(const CDataFileNotice&) = delete;

    // The window is up: a problem met before is told now.
    void WindowShown();

private:
    void Report(const std::string& sentence);
    void TellPending();

    std::string m_strPending;
    bool m_bWindowShown = false;
    bool m_bTold = false;
};

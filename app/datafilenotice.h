#pragma once

#include <string>

// Tells the player once a run that a data file cannot be saved: the first problem the data files
// report is shown in a message box, later ones are dropped, so play goes on undisturbed. A
// problem met while no dialog host is installed (the state file is read before the window
// exists) waits for the next report or for ShowPending. Installed as the data files' problem
// handler while alive.
class CDataFileNotice {
public:
    CDataFileNotice();
    ~CDataFileNotice();
    CDataFileNotice(const CDataFileNotice&) = delete;
    CDataFileNotice& operator=(const CDataFileNotice&) = delete;

    // Shows a problem that is still waiting, if a dialog host is installed by now.
    void ShowPending();

private:
    void Report(const std::string& sentence);

    std::string m_strPending;
    bool m_bTold = false;
};

#pragma once

#include <array>
#include <string>

class CArchive;

// The five best games, best first. A place never filled holds "Lily P Toad", score 0, level 1.
class CHighScoreTracker {
public:
    static constexpr int kEntries = 5;

    CHighScoreTracker();
    virtual ~CHighScoreTracker() = default;

    virtual void Serialize(CArchive& ar);
    void SetDefaults();
    // A score above the fifth plays sound 31, asks for a name, takes the fifth place and sorts:
    // TRUE (1). The name is cut to CNewHighScoreDlg::kMaxName; Cancel enters an empty name.
    int CheckScore(int nScore, int nLevel);
    // Selection sort by score, best first; only a strictly greater score moves forward.
    void Sort();

    std::array<std::string, kEntries> m_strNames;
    std::array<int, kEntries> m_nScores{};
    std::array<int, kEntries> m_nLevels{};
};

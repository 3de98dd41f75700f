/*
 * Checks that CHighScoreDlg::OnClear resets the dialog's copy of the table to five default entries
 * and then runs OnInitDialog exactly once. RecordingHighScoreDlg stands in for the controls by
 * saving snapshots of the three arrays and counting its calls.
 */
#include "scores/highscoredlg.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Stands in for the window's controls: records what the dialog's initialisation loads.
class RecordingHighScoreDlg : public CHighScoreDlg {
public:
    void OnInitDialog() override {
        ++m_nInits;
        // Because a snapshot is taken at the moment of the call, it only matches the reset values
        // if the reload came after the reset.
        m_shownNames = m_strNames;
        m_shownScores = m_nScores;
        m_shownLevels = m_nLevels;
    }

    int m_nInits = 0;
    std::array<std::string, 5> m_shownNames;
    std::array<int, 5> m_shownScores{};
    std::array<int, 5> m_shownLevels{};
};

TEST(HighScoreDlgTest, ClearResetsTheCopyAndReloadsTheControls) {
    RecordingHighScoreDlg dlg;
    dlg.m_strNames = {"Ann", "Ben", "Cy", "Di", "Ed"};
    dlg.m_nScores = {50, 40, 30, 20, 10};
    dlg.m_nLevels = {9, 7, 5, 3, 2};

    dlg.OnClear();

    const std::array<std::string, 5> names{"Lily P Toad", "Lily P Toad", "Lily P Toad",
                                           "Lily P Toad", "Lily P Toad"};
    EXPECT_EQ(dlg.m_strNames, names);
    EXPECT_EQ(dlg.m_nScores, (std::array<int, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(dlg.m_nLevels, (std::array<int, 5>{1, 1, 1, 1, 1}));
    // The controls are reloaded exactly once per clear.
    EXPECT_EQ(dlg.m_nInits, 1);
    EXPECT_EQ(dlg.m_shownNames, names);
    EXPECT_EQ(dlg.m_shownScores, dlg.m_nScores);
    EXPECT_EQ(dlg.m_shownLevels, dlg.m_nLevels);
}

}  // namespace

#include "scores/highscoretracker.h"

#include <cstdint>
#include <utility>

#include "platform/storage/archive.h"
#include "scores/newhighscoredlg.h"
#include "sound/soundids.h"
#include "sound/soundplayer.h"

namespace {

constexpr int kLastPlace = CHighScoreTracker::kEntries - 1;

// Reads into a local first, so a field the archive fails on keeps its old value.
template <typename T>
void LoadField(CArchive& ar, T& field) {
    T value{};
    ar >> value;
    field = std::move(value);
}

// The name typed and confirmed, cut to the longest a table entry holds whatever the dialog let
// through. Cancel gives the empty name (the score still enters), even if a host filled the field.
std::string AskForName() {
    CNewHighScoreDlg dlg;
    if (dlg.DoModal() != IDOK) {
        return {};
    }
    return dlg.m_strName.substr(0, CNewHighScoreDlg::kMaxName);
}

}  // namespace

CHighScoreTracker::CHighScoreTracker() {
    SetDefaults();
}

void CHighScoreTracker::SetDefaults() {
    m_strNames.fill("Lily P Toad");
    m_nScores.fill(0);
    m_nLevels.fill(1);
}

int CHighScoreTracker::CheckScore(int nScore, int nLevel) {
    if (nScore <= m_nScores[kLastPlace]) {
        return 0;
    }
    g_soundPlayer.Play(kSoundHighScore);
    m_strNames[kLastPlace] = AskForName();
    m_nScores[kLastPlace] = nScore;
    m_nLevels[kLastPlace] = nLevel;
    Sort();
    return 1;
}

void CHighScoreTracker::Sort() {
    for (int i = 0; i < kEntries; ++i) {
        int best = i;
        for (int j = i + 1; j < kEntries; ++j) {
            if (m_nScores[j] > m_nScores[best]) {
                best = j;
            }
        }
        if (best != i) {
            std::swap(m_strNames[i], m_strNames[best]);
            std::swap(m_nScores[i], m_nScores[best]);
            std::swap(m_nLevels[i], m_nLevels[best]);
        }
    }
}

void CHighScoreTracker::Serialize(CArchive& ar) {
    try {
        for (int i = 0; i < kEntries; ++i) {
            if (ar.IsStoring()) {
                ar << m_strNames[i] << std::int32_t{m_nLevels[i]} << std::int32_t{m_nScores[i]};
            } else {
                LoadField(ar, m_strNames[i]);
                LoadField(ar, m_nLevels[i]);
                LoadField(ar, m_nScores[i]);
            }
        }
    } catch (const CArchiveException&) {
        // A short or damaged file: what was read stays, the rest keeps its old values.
    }
}

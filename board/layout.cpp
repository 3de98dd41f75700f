#include <algorithm>
#include <array>
#include <cstdint>

#include "board/gameboard.h"
#include "equations/random.h"
#include "platform/services/resourceids.h"

namespace {

// One bug look: its four animation frames, the height of its pictures and where and how its
// equation label sits on it.
struct BugLook {
    PictureRun pictures;
    int nHeight;
    int bDarkText;
    int nTextTop;
    int nTextLeft;
};

constexpr std::array<BugLook, 11> kBugLooks = {{
    {kLadybirdPictures, 102, 0, 0, 0},
    {kLadybirdPictures, 102, 0, 0, 0},
    {kButterflyPictures, 98, 1, 5, -20},
    {kFireflyPictures, 96, 0, -25, -10},
    {kBeePictures, 92, 1, -10, 0},
    {kBeetlePictures, 90, 0, 0, 0},
    {kMosquitoPictures, 79, 1, -22, 0},
    {kMothPictures, 80, 1, 0, 0},
    {kFlyPictures, 75, 1, -19, 0},
    {kGrasshopperPictures, 81, 1, 0, 0},
    {kDragonflyPictures, 50, 1, 0, 0},
}};
// Every index outside the table, from level 20 on.
constexpr BugLook kOtherBugLook = {kMosquitoPictures, 79, 0, -22, 0};

constexpr int kBugWidth = 137;  // 3 pixels narrower than the pictures
constexpr CRect kBugArea(0, 0, 640, 362);
constexpr double kFallFactor = 4.0 / 7.0;

const BugLook& BugLookAt(std::int64_t nIndex) {
    if (nIndex < 0 || nIndex >= static_cast<std::int64_t>(kBugLooks.size())) {
        return kOtherBugLook;
    }
    return kBugLooks[static_cast<std::size_t>(nIndex)];
}

std::unique_ptr<CBitmapStrip> MakeLookStrip(const BugLook& look) {
    return std::make_unique<CBitmapStrip>(look.pictures);
}

// Normal play adds one per four levels, hard play one per odd level; below level 1 it stays 2.
int SpreadForLevel(int nLevel, int bPlayHard) {
    if (nLevel < 1) {
        return 2;
    }
    return 2 + (bPlayHard ? nLevel / 2 + nLevel % 2 : nLevel / 4);
}

// Level + spread + 1, at most three bugs a frog and at most 20. A level always has a bug, or
// it could never be completed.
int BugCountFor(int nLevel, int nSpread, int nFrogs) {
    std::int64_t nBugs = std::int64_t{nLevel} + nSpread + 1;
    nBugs = std::min(nBugs, std::int64_t{3} * nFrogs);
    nBugs = std::min<std::int64_t>(nBugs, CGameBoard::kMaxBugs);
    return static_cast<int>(std::max<std::int64_t>(nBugs, 1));
}

// The three draws of one bug slot, in this order, at every level.
void DealBugFlight(CLabelSprite& bug, int r, int c, CBitmapStrip* pStripA, const BugLook& lookA,
                   CBitmapStrip* pStripB, const BugLook& lookB) {
    const bool bLookB = g_random.Next(0, 4) == 0;
    const double fVY = g_random.Next(1, r + 3) * kFallFactor;
    const int nVX = 2 * g_random.Next(1, r / 2 + c + 1);
    const BugLook& look = bLookB ? lookB : lookA;
    bug.Init(bLookB ? pStripB : pStripA, 40 * c, 25 * r, kBugWidth, look.nHeight, kBugArea,
             static_cast<float>(nVX), static_cast<float>(fVY));
    bug.SetTextStyle(look.nTextTop, look.nTextLeft, look.bDarkText);
}

}  // namespace

void CGameBoard::StartLevel() {
    const int nSpread = SpreadForLevel(m_nLevel, m_bPlayHard);
    SetupLevel(nSpread, nSpread);
}

// The scatter of this level uses the spread stored by the previous set-up, clamped to 1..4;
// the bug count uses the new one, which is stored unclamped for the next level. The keyboard's
// ring starts on the new level's leftmost bug; the level's record counts from here.
void CGameBoard::SetupLevel(int nSpread, int /*nUnused*/) {
    m_nLevelTenths = 0;
    m_nLevelStartScore = m_nScore;
    m_nLevelFirstMistake = m_Mistakes.Mistakes().size();
    m_nSelDidu = 0;
    m_nRingBug = -1;
    m_nSpread = std::clamp(m_nSpread, 1, 4);
    m_nBugs = BugCountFor(m_nLevel, nSpread, m_nFrogs);
    PlaceBugs();
    MakeLevelEquations();
    m_nSpread = nSpread;
}

// Odd levels show one look twice; even levels the look of the level before and the next one.
void CGameBoard::PlaceBugs() {
    const BugLook& lookA = BugLookAt((std::int64_t{m_nLevel} + 1) / 2);
    const BugLook& lookB = BugLookAt(std::int64_t{m_nLevel} / 2 + 1);
    m_pBugStripA.reset();
    m_pBugStripB.reset();
    m_pBugStripA = MakeLookStrip(lookA);
    m_pBugStripB = MakeLookStrip(lookB);
    m_nBugHeight = (lookA.nHeight + lookB.nHeight) / 2;
    for (auto& pBug : m_pBugs) {
        if (!pBug) {
            pBug = std::make_unique<CLabelSprite>();
        }
    }
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            DealBugFlight(*m_pBugs[static_cast<std::size_t>(r + 5 * c)], r, c, m_pBugStripA.get(),
                          lookA, m_pBugStripB.get(), lookB);
        }
    }
}

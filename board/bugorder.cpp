#include "board/bugorder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <tuple>

#include "board/gameboard.h"

namespace {

// Where a bug stands in the order; slots outside the board come before every bug.
std::tuple<int, int, int> OrderKey(const CGameBoard& board, int nSlot) {
    if (nSlot < 0 || nSlot >= CGameBoard::kBugSlots) {
        constexpr int kFirst = std::numeric_limits<int>::min();
        return {kFirst, kFirst, nSlot};
    }
    const CRect& rc = board.m_pBugs[static_cast<std::size_t>(nSlot)]->m_rcSprite;
    return {rc.left, rc.top, nSlot};
}

int Wrapped(std::int64_t nIndex, int nCount) {
    return static_cast<int>(((nIndex % nCount) + nCount) % nCount);
}

}  // namespace

int IsBugInPlay(const CGameBoard& board, int nSlot) {
    if (nSlot < 0 || nSlot >= std::clamp(board.m_nBugs, 0, CGameBoard::kBugSlots)) {
        return 0;
    }
    const CLabelSprite* pBug = board.m_pBugs[static_cast<std::size_t>(nSlot)].get();
    return pBug != nullptr && pBug->m_bActive ? 1 : 0;
}

// No allocation: this runs every frame while the ring shows.
int BugAfter(const CGameBoard& board, int nFrom, int nStep) {
    std::array<int, CGameBoard::kBugSlots> inPlay{};
    int nCount = 0;
    for (int i = 0; i < CGameBoard::kBugSlots; ++i) {
        if (IsBugInPlay(board, i)) {
            inPlay[static_cast<std::size_t>(nCount++)] = i;
        }
    }
    if (nCount == 0) {
        return -1;
    }
    const auto byPlace = [&board](int a, int b) { return OrderKey(board, a) < OrderKey(board, b); };
    std::sort(inPlay.begin(), inPlay.begin() + nCount, byPlace);
    // The first bug at or after nFrom's place: nFrom itself when it is in play.
    const auto it = std::lower_bound(inPlay.begin(), inPlay.begin() + nCount, nFrom, byPlace);
    std::int64_t nIndex = it - inPlay.begin();
    // From a gap, one step forward lands on the bug just after it.
    if (!IsBugInPlay(board, nFrom) && nStep > 0) {
        --nIndex;
    }
    return inPlay[static_cast<std::size_t>(Wrapped(nIndex + nStep, nCount))];
}

int BugInPlayFrom(const CGameBoard& board, int nSlot) {
    return IsBugInPlay(board, nSlot) ? nSlot : BugAfter(board, nSlot, 1);
}

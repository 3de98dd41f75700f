/*
 * Finds where a click reaches a bug: its centre, or else the first point of a grid over its
 * rectangle, scanned row by row, that lies in the pond and under no later active bug.
 */
#include "app/demo/bugsight.h"

#include "board/gameboard.h"
#include "board/pond.h"

namespace {

constexpr int kGridStep = 4;

bool Reaches(const CGameBoard& board, int nBug, CPoint at) {
    if (!kPondRect.PtInRect(at)) {
        return false;
    }
    for (int i = nBug + 1; i < board.m_nBugs; ++i) {
        const CLabelSprite& above = *board.m_pBugs[static_cast<std::size_t>(i)];
        if (above.m_bActive && above.HitTest(at.x, at.y)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<CPoint> BugClickPoint(const CGameBoard& board, int nBug) {
    const CRect& rc = board.m_pBugs[static_cast<std::size_t>(nBug)]->m_rcSprite;
    const CPoint centre((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    if (Reaches(board, nBug, centre)) {
        return centre;
    }
    // Points start half a step in: for left 0 and right 10, the columns tried are x 2 and 6.
    for (int y = rc.top + kGridStep / 2; y < rc.bottom; y += kGridStep) {
        for (int x = rc.left + kGridStep / 2; x < rc.right; x += kGridStep) {
            if (Reaches(board, nBug, {x, y})) {
                return CPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

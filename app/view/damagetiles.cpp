/*
 * Keeps one 64-bit mask per row of tiles. Add sets the bits of the covered columns in each covered
 * row. Rects turns the masks back into rectangles: it takes each row's runs and extends a
 * rectangle downwards while the next row has a run with exactly the same columns.
 */
#include "app/view/damagetiles.h"

#include <algorithm>
#include <bit>

namespace {

struct Run {
    int first, last;  // columns, inclusive
};

// The runs of set bits of one row, left to right.
std::vector<Run> RunsOf(std::uint64_t bits) {
    std::vector<Run> runs;
    while (bits != 0) {
        const int first = std::countr_zero(bits);
        const int length = std::countr_one(bits >> first);
        runs.push_back({first, first + length - 1});
        // Adding the lowest set bit carries through the lowest run. For 0b01110110 that bit is
        // 0b10, the sum is 0b01111000, and the AND leaves 0b01110000.
        bits &= bits + (bits & (~bits + 1));  // the lowest run cleared
    }
    return runs;
}

}  // namespace

void CDamageTiles::Add(const CRect& rc) {
    const int left = std::max(rc.left, 0);
    const int top = std::max(rc.top, 0);
    const int right = std::min(rc.right, kPondWidth);
    const int bottom = std::min(rc.bottom, kPondHeight);
    if (left >= right || top >= bottom) {
        return;
    }
    const int first = left / kTile;
    const int last = (right - 1) / kTile;
    // Ones from column first to column last. For columns 2 to 5, the right shift by 58 keeps bits
    // 0 to 5, and the left shift by 2 clears bits 0 and 1.
    const std::uint64_t mask = (~std::uint64_t{0} >> (63 - last)) & (~std::uint64_t{0} << first);
    for (int r = top / kTile; r <= (bottom - 1) / kTile; ++r) {
        m_rows[static_cast<std::size_t>(r)] |= mask;
    }
}

void CDamageTiles::AddAll() {
    Add(CRect(0, 0, kPondWidth, kPondHeight));
}

CDamageTiles& CDamageTiles::operator|=(const CDamageTiles& other) {
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        m_rows[r] |= other.m_rows[r];
    }
    return *this;
}

std::vector<CRect> CDamageTiles::Rects() const {
    std::vector<CRect> rects;
    std::vector<std::pair<Run, std::size_t>> open;  // runs of the row above, with their rect
    for (int r = 0; r < kRows; ++r) {
        const int top = r * kTile;
        // The bottom row of tiles is shorter than 16 when the pond height is not a multiple of the
        // tile size.
        const int height = std::min(kTile, kPondHeight - top);
        std::vector<std::pair<Run, std::size_t>> next;
        for (const Run run : RunsOf(m_rows[static_cast<std::size_t>(r)])) {
            const auto above = std::ranges::find_if(open, [&](const auto& o) {
                return o.first.first == run.first && o.first.last == run.last;
            });
            if (above != open.end()) {
                rects[above->second].bottom += height;
                next.push_back(*above);
                continue;
            }
            const int left = run.first * kTile;
            const int right = std::min((run.last + 1) * kTile, kPondWidth);
            rects.emplace_back(left, top, right, top + height);
            next.emplace_back(run, rects.size() - 1);
        }
        // Runs that this row did not continue drop out of open, so a rectangle only grows through
        // consecutive rows.
        open = std::move(next);
    }
    return rects;
}

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/pond.h"
#include "platform/drawing/geometry.h"

// Which 16 by 16 tiles of the pond have been drawn on. Noting a drawing costs a few bit
// operations, and the tiles come back as a few rectangles to put back and to show, where the
// exact areas would be hundreds of small ones, each costly to paint.
class CDamageTiles {
public:
    static constexpr int kTile = 16;

    // The tiles the rectangle reaches, within the pond.
    void Add(const CRect& rc);
    void AddAll();
    CDamageTiles& operator|=(const CDamageTiles& other);
    // Each row's runs of tiles, one below the other merged where they span the same columns;
    // clipped to the pond, in no particular order, never overlapping.
    std::vector<CRect> Rects() const;

private:
    static constexpr int kColumns = (kPondWidth + kTile - 1) / kTile;
    static constexpr int kRows = (kPondHeight + kTile - 1) / kTile;
    static_assert(kColumns <= 64, "a row's tiles are the bits of one word");

    std::array<std::uint64_t, kRows> m_rows{};  // bit c of row r: the tile at column c, row r
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CBitmap;

// Where a masked picture changes what lies beneath it, row by row: runs where the mask is black
// take the picture's pixels, runs where it is white and the picture is not black are XORed in;
// everywhere else the mask keeps the destination and the picture's black leaves it as it was,
// so those pixels are never touched.
class CMaskRuns {
public:
    enum Kind : std::uint8_t { copy, invert };
    struct Run {
        int start;
        int end;
        Kind kind;
    };

    CMaskRuns() = default;
    // From a colour picture and a monochrome mask of the same size.
    CMaskRuns(const CBitmap& xorImage, const CBitmap& mask);

    int Height() const { return static_cast<int>(m_rowStarts.size()) - 1; }
    const Run* RowBegin(int row) const { return m_runs.data() + m_rowStarts[row]; }
    const Run* RowEnd(int row) const { return m_runs.data() + m_rowStarts[row + 1]; }

private:
    void AddRun(int start, int end, Kind kind);

    std::vector<Run> m_runs;
    std::vector<std::size_t> m_rowStarts{0};
};

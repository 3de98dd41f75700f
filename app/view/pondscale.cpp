#include "app/view/pondscale.h"

#include <algorithm>
#include <cmath>

#include "board/pond.h"
#include "platform/drawing/bitmap.h"
#include "platform/drawing/dc.h"

namespace {
// At scale 1: the window's picture and, drawn on it at once, pictures of about twice the pond
// picture's pixels (the pond, the level's bugs with their masks, the frogs, the marks), four
// bytes a pixel. Every scale k costs k squared times this.
constexpr std::int64_t kBytesAtOne = (std::int64_t{kPondWidth} * kPondHeight + 2 * 640 * 480) * 4;
}  // namespace

int LargestScaleWithin(std::int64_t bytes) {
    int k = 1;
    while (k < CDC::kMaxScale && std::int64_t{k + 1} * (k + 1) * kBytesAtOne <= bytes &&
           (k + 1) * kPondWidth <= CBitmap::kMaxSide) {
        ++k;
    }
    return k;
}

int PondScale(QSize area, double devicePixelRatio, bool bBigPond) {
    const double ratio = std::isfinite(devicePixelRatio) ? std::max(devicePixelRatio, 1.0) : 1.0;
    double wanted = std::round(ratio);
    if (bBigPond) {
        wanted = std::floor(
            std::min(area.width() * ratio / kPondWidth, area.height() * ratio / kPondHeight));
    }
    const int largest = LargestScaleWithin(kPondBytes);
    return static_cast<int>(std::clamp(wanted, 1.0, static_cast<double>(largest)));
}

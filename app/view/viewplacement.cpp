#include "app/view/viewplacement.h"

#include <algorithm>

#include "board/pond.h"

namespace {
// One pixel more than a 640 by 480 screen's client area in either direction centres the pond.
constexpr int kCornerWidth = 641;
constexpr int kCornerHeight = 481;
}  // namespace

QPoint PlaceView(QSize area) {
    if (area.width() <= kCornerWidth && area.height() <= kCornerHeight) {
        return {0, 0};
    }
    return {std::max(0, area.width() / 2 - kPondWidth / 2),
            std::max(0, area.height() / 2 - kPondHeight / 2)};
}

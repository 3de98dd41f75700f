// Where the view sits in the frame's client area.
#include "app/view/viewplacement.h"

#include <gtest/gtest.h>

namespace {

// Each expected point is half of what the area exceeds 640 by 422, rounded down and never below 0
// (1281 x 1001 gives 320, 289), except that up to 641 by 481 it stays 0, 0.
TEST(ViewPlacementTest, TopLeftUpTo641By481AndCentredBeyond) {
    const struct {
        QSize area;
        QPoint at;
    } cases[] = {
        {{641, 481}, {0, 0}},       {{642, 481}, {1, 29}},      {{641, 482}, {0, 30}},
        {{640, 422}, {0, 0}},       {{1, 1}, {0, 0}},           {{0, 0}, {0, 0}},
        {{1280, 1000}, {320, 289}}, {{1281, 1001}, {320, 289}}, {{1000, 300}, {180, 0}},
        {{500, 900}, {0, 239}},
    };
    for (const auto& c : cases) {
        // The area is printed so a failure names its case.
        EXPECT_EQ(PlaceView(c.area), c.at) << c.area.width() << " x " << c.area.height();
    }
}

}  // namespace

// The whole scale the pond is drawn at, for the view's size and the screen's pixel ratio.
#include "app/view/pondscale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Each expected scale is capped by nBound, the largest whole scale LargestScaleWithin allows for
// kPondBytes, so the larger rows are written as std::min of the wanted scale and that bound.
TEST(PondScaleTest, TheLargestWholeScaleThatFitsWithinTheMemoryBound) {
    const int nBound = LargestScaleWithin(kPondBytes);
    const struct {
        QSize area;
        double ratio;
        bool bBigPond;
        int k;
    } cases[] = {
        {{1920, 1030}, 1.0, true, 2},
        {{3840, 2100}, 1.0, true, std::min(4, nBound)},
        {{3840, 2110}, 1.0, true, std::min(5, nBound)},
        {{1280, 1000}, 1.0, false, 1},
        {{1280, 1000}, 2.0, false, 2},
        {{1280, 1000}, 1.5, false, 2},
        {{1280, 1000}, 0.5, false, 1},
        {{1280, 1000}, NAN, false, 1},
        {{1280, 1000}, INFINITY, true, 2},
        {{1, 1}, 1.0, true, 1},
        {{0, 0}, 1.0, true, 1},
        {{7680, 4320}, 1.0, true, nBound},
        {{7680, 4320}, 4.0, false, std::min(4, nBound)},
        {{1920, 1030}, 2.0, true, std::min(4, nBound)},
    };
    // The rows show a pixel ratio of 1.5 giving 2, while 0.5 and NAN give 1. The two 3840-wide
    // rows step from 4 to 5 across ten pixels of height.
    for (const auto& c : cases) {
        EXPECT_EQ(PondScale(c.area, c.ratio, c.bBigPond), c.k)
            << c.area.width() << " x " << c.area.height() << " at " << c.ratio
            << (c.bBigPond ? ", Big Pond" : "");
    }
    EXPECT_GE(nBound, 2) << "a screen of pixel ratio 2 gets a sharp pond";
    EXPECT_LT(nBound, 10) << "a 7680 by 4320 screen asks for more than the bound";
    // With no bytes to spend, the bound still stays at scale 1.
    EXPECT_EQ(LargestScaleWithin(0), 1);
}

}  // namespace

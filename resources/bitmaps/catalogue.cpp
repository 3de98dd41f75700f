#include "catalogue.h"

#include "bugs.h"
#include "frog.h"
#include "leapingfrog.h"
#include "marks.h"
#include "pond.h"
#include "scoreball.h"
#include "tadpoles.h"

namespace {
constexpr PictureGroup kGroups[] = {
    {143, 1, 640, 480, Finish::Opaque, drawPond},
    {181, 6, 60, 60, Finish::WhiteKey, drawFrog},
    {228, 1, 128, 128, Finish::WhiteKey, drawRightMark},
    {229, 1, 128, 128, Finish::WhiteKey, drawWrongMark},
    {230, 1, 64, 64, Finish::WhiteKey, drawScoreBall},
    {235, 5, 30, 12, Finish::BlackKey, drawTadpole},
    {240, 20, 109, 60, Finish::Opaque, drawIntroTadpole},
    {266, 4, 140, 79, Finish::WhiteKey, drawMosquito},
    {270, 4, 140, 50, Finish::WhiteKey, drawDragonfly},
    {274, 4, 140, 75, Finish::WhiteKey, drawFly},
    {278, 4, 140, 96, Finish::WhiteKey, drawFirefly},
    {286, 4, 140, 92, Finish::WhiteKey, drawBee},
    {302, 4, 140, 80, Finish::WhiteKey, drawMoth},
    {306, 4, 140, 90, Finish::WhiteKey, drawBeetle},
    {310, 4, 140, 98, Finish::WhiteKey, drawButterfly},
    {314, 4, 140, 81, Finish::WhiteKey, drawGrasshopper},
    {318, 4, 140, 102, Finish::WhiteKey, drawLadybird},
    {334, 9, 130, 156, Finish::Opaque, drawLeapingFrog},
};
}  // namespace

std::span<const PictureGroup> pictureGroups() {
    return kGroups;
}

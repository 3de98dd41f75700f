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
    {143, 1, 640, 480, Finish::Opaque, DrawPond},
    {181, 6, 60, 60, Finish::WhiteKey, DrawFrog},
    {228, 1, 128, 128, Finish::WhiteKey, DrawRightMark},
    {229, 1, 128, 128, Finish::WhiteKey, DrawWrongMark},
    {230, 1, 64, 64, Finish::WhiteKey, DrawScoreBall},
    {235, 5, 30, 12, Finish::BlackKey, DrawTadpole},
    {240, 20, 109, 60, Finish::Opaque, DrawIntroTadpole},
    {266, 4, 140, 79, Finish::WhiteKey, DrawMosquito},
    {270, 4, 140, 50, Finish::WhiteKey, DrawDragonfly},
    {274, 4, 140, 75, Finish::WhiteKey, DrawFly},
    {278, 4, 140, 96, Finish::WhiteKey, DrawFirefly},
    {286, 4, 140, 92, Finish::WhiteKey, DrawBee},
    {302, 4, 140, 80, Finish::WhiteKey, DrawMoth},
    {306, 4, 140, 90, Finish::WhiteKey, DrawBeetle},
    {310, 4, 140, 98, Finish::WhiteKey, DrawButterfly},
    {314, 4, 140, 81, Finish::WhiteKey, DrawGrasshopper},
    {318, 4, 140, 102, Finish::WhiteKey, DrawLadybird},
    {334, 9, 130, 156, Finish::Opaque, DrawLeapingFrog},
};
}  // namespace

std::span<const PictureGroup> PictureGroups() {
    return kGroups;
}

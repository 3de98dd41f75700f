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
    {kPondPicture, 640, 480, Finish::Opaque, DrawPond},
    {kDiduPictures, 60, 60, Finish::WhiteKey, DrawFrog},
    {kRightMarkPicture, 128, 128, Finish::WhiteKey, DrawRightMark},
    {kWrongMarkPicture, 128, 128, Finish::WhiteKey, DrawWrongMark},
    {kBonusBallPicture, 64, 64, Finish::WhiteKey, DrawScoreBall},
    {kTadpolePictures, 30, 12, Finish::BlackKey, DrawTadpole},
    {kSwimmingTadpolePictures, 109, 60, Finish::Opaque, DrawIntroTadpole},
    {kMosquitoPictures, 140, 79, Finish::WhiteKey, DrawMosquito},
    {kDragonflyPictures, 140, 50, Finish::WhiteKey, DrawDragonfly},
    {kFlyPictures, 140, 75, Finish::WhiteKey, DrawFly},
    {kFireflyPictures, 140, 96, Finish::WhiteKey, DrawFirefly},
    {kBeePictures, 140, 92, Finish::WhiteKey, DrawBee},
    {kMothPictures, 140, 80, Finish::WhiteKey, DrawMoth},
    {kBeetlePictures, 140, 90, Finish::WhiteKey, DrawBeetle},
    {kButterflyPictures, 140, 98, Finish::WhiteKey, DrawButterfly},
    {kGrasshopperPictures, 140, 81, Finish::WhiteKey, DrawGrasshopper},
    {kLadybirdPictures, 140, 102, Finish::WhiteKey, DrawLadybird},
    {kLeapingFrogPictures, 130, 156, Finish::Opaque, DrawLeapingFrog},
};
}  // namespace

std::span<const PictureGroup> PictureGroups() {
    return kGroups;
}

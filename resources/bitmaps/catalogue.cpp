/*
 * Lists every picture as a run of resource ids with its size, finish and drawing function, and
 * turns an id into a finished image. DrawPicture finds the run through GroupOf, draws the frame at
 * the requested scale, then keys or flattens it by the run's Finish.
 */
#include "catalogue.h"

#include <QImage>
#include <new>

#include "canvas.h"

#include "bugs.h"
#include "frog.h"
#include "leapingfrog.h"
#include "marks.h"
#include "pond.h"
#include "scoreball.h"
#include "tadpoles.h"

namespace {
// GroupOf scans this table in order and returns the first run holding an id.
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

QImage Finished(const QImage& drawing, Finish finish) {
    switch (finish) {
        case Finish::WhiteKey:
            return art::Keyed(drawing, qRgb(255, 255, 255));
        case Finish::BlackKey:
            return art::Keyed(drawing, qRgb(0, 0, 0));
        case Finish::Opaque:
            break;
    }
    // Opaque falls through to here, as does any value outside the listed ones.
    return art::Flattened(drawing);
}

}  // namespace

std::span<const PictureGroup> PictureGroups() {
    return kGroups;
}

const PictureGroup* GroupOf(int id) {
    for (const PictureGroup& group : kGroups) {
        // Runs are half-open: a run starting at 100 with 4 frames covers ids 100 to 103.
        if (id >= group.ids.first && id < group.ids.first + group.ids.frames) {
            return &group;
        }
    }
    return nullptr;
}

QImage DrawPicture(int id, int scale) {
    const PictureGroup* group = GroupOf(id);
    if (group == nullptr || scale < 1) {
        return {};
    }
    // Qt reports a canvas it cannot allocate as a null image; the keyed copy may still fail.
    try {
        // The id's offset into its run is the frame, so the run's first id draws frame 0.
        const QImage drawing = group->draw(id - group->ids.first, scale);
        if (drawing.isNull()) {
            return {};
        }
        QImage finished = Finished(drawing, group->finish);
        // Keyed copies come back at ratio 1 while flattened ones keep the scale; resetting makes
        // every result report its plain pixel size.
        finished.setDevicePixelRatio(1);
        return finished;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

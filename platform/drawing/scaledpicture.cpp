/*
 * Caches scaled pictures by id and scale, holding them only weakly, so a picture lives only while
 * some caller shares it. An expired or new slot is made again: loaded from the resource at scale
 * 1, or drawn afresh and copied at larger scales.
 */
#include "platform/drawing/scaledpicture.h"

#include <QImage>
#include <map>
#include <utility>

#include "platform/drawing/qtbridge.h"
#include "resources/bitmaps/catalogue.h"

std::shared_ptr<CBitmap> ScaledPicture(int id, int nScale) {
    // Held weakly: a level's bugs give their pictures back when the next level deals others.
    static std::map<std::pair<int, int>, std::weak_ptr<CBitmap>> made;
    if (nScale < 1) {
        return nullptr;
    }
    std::weak_ptr<CBitmap>& slot = made[{id, nScale}];
    if (std::shared_ptr<CBitmap> picture = slot.lock()) {
        return picture;
    }
    auto picture = std::make_shared<CBitmap>();
    const bool bMade =
        nScale == 1 ? picture->LoadBitmap(id) : CopyImage(DrawPicture(id, nScale), *picture);
    if (!bMade) {
        // operator[] above left an empty slot, which is erased so a failed picture leaves nothing
        // behind.
        made.erase({id, nScale});
        return nullptr;
    }
    slot = picture;
    return picture;
}

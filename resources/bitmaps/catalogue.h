#pragma once

#include <QImage>

#include <span>

#include "platform/services/resourceids.h"

// Every picture the game carries: a group of consecutive resource ids drawn by one function,
// one call per frame, and how the picture shows what is see-through.
enum class Finish {
    Opaque,    // drawn opaque: no colour is transparent
    WhiteKey,  // pure white where the pond shows through
    BlackKey,  // pure black where the pond shows through (the tadpoles)
};

struct PictureGroup {
    PictureRun ids;
    int width;
    int height;
    Finish finish;
    // Draws frame `frame` (0 .. frames - 1) on an ARGB canvas of width x height units, `scale`
    // pixels to the unit.
    QImage (*draw)(int frame, int scale);
};

std::span<const PictureGroup> PictureGroups();

// Picture `id` at `scale` (1 or more) times its size, finished as the game shows it: keyed
// pictures pure key colour exactly where they are see-through, opaque ones flattened over
// black. At scale 1 these are the pictures compiled into the game. A null image for an id
// without a picture, a scale under 1, or a picture the memory cannot hold.
QImage DrawPicture(int id, int scale);
// The group that draws picture `id`; nullptr for none.
const PictureGroup* GroupOf(int id);

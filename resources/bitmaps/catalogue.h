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
    // Draws frame `frame` (0 .. frames - 1) on an ARGB canvas of width x height.
    QImage (*draw)(int frame);
};

std::span<const PictureGroup> PictureGroups();

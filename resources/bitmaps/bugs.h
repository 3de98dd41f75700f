#pragma once

#include <QImage>

// The ten bug looks, 140 wide, heads to the right, four frames of wing beat each. Every look
// keeps a patch of even colour under its equation label in all four frames: light where the
// label is dark, dark where it is white.
QImage DrawMosquito(int frame, int scale);   // 79 high, label centred at (68, 28), mid-light patch
QImage DrawDragonfly(int frame, int scale);  // 50 high, label at (68, 25), light patch
QImage DrawFly(int frame, int scale);        // 75 high, label at (68, 28), light patch
QImage DrawFirefly(int frame, int scale);    // 96 high, label at (63, 35), dark patch
QImage DrawBee(int frame, int scale);        // 92 high, label at (68, 41), light patch
QImage DrawMoth(int frame, int scale);       // 80 high, label at (68, 40), light patch
QImage DrawBeetle(int frame, int scale);     // 90 high, label at (68, 45), dark patch
QImage DrawButterfly(int frame, int scale);  // 98 high, label at (58, 51), light patch
QImage DrawGrasshopper(int frame, int scale);  // 81 high, label at (68, 40), light patch
QImage DrawLadybird(int frame, int scale);     // 102 high, label at (68, 51), dark patch

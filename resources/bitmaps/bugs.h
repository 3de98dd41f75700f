#pragma once

#include <QImage>

// The ten bug looks, 140 wide, heads to the right, four frames of wing beat each. Every look
// keeps a patch of even colour under its equation label in all four frames: light where the
// label is dark, dark where it is white.
QImage drawMosquito(int frame);     // 79 high, label centred at (68, 28), mid-light patch
QImage drawDragonfly(int frame);    // 50 high, label at (68, 25), light patch
QImage drawFly(int frame);          // 75 high, label at (68, 28), light patch
QImage drawFirefly(int frame);      // 96 high, label at (63, 35), dark patch
QImage drawBee(int frame);          // 92 high, label at (68, 41), light patch
QImage drawMoth(int frame);         // 80 high, label at (68, 40), light patch
QImage drawBeetle(int frame);       // 90 high, label at (68, 45), dark patch
QImage drawButterfly(int frame);    // 98 high, label at (58, 51), light patch
QImage drawGrasshopper(int frame);  // 81 high, label at (68, 40), light patch
QImage drawLadybird(int frame);     // 102 high, label at (68, 51), dark patch

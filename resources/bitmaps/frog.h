#pragma once

#include <QImage>

// A sitting frog facing the player, 60 x 60: frames 0-3 breathe, 4 and 5 blink.
QImage DrawFrog(int frame);

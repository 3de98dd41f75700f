#pragma once

#include <QImage>

// A frog seen from the side, 130 x 156, on black: frames 0-8 make one leap, crouch to landing.
QImage DrawLeapingFrog(int frame, int scale);

#pragma once

#include <QImage>

// The green ball, 64 x 64, that carries the score and the time bonus in white.
QImage DrawScoreBall(int frame, int scale);

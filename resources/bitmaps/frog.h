#pragma once

#include <QImage>
#include <QPainter>

// A sitting frog facing the player, 60 x 60: frames 0-3 breathe, 4 and 5 blink.
QImage DrawFrog(int frame, int scale);
// The same frog painted in a 60 x 60 space of `painter`, which may be scaled.
void PaintFrog(QPainter& painter, int frame);

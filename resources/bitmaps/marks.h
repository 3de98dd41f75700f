#pragma once

#include <QImage>

// The answer marks, 128 x 128, drawn with their top-left corner at the clicked point.
QImage DrawRightMark(int frame, int scale);
QImage DrawWrongMark(int frame, int scale);

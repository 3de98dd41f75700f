#pragma once

#include <QImage>

// The pond seen behind everything, 640 x 480; only the top 422 rows are on screen.
QImage DrawPond(int frame, int scale);

#pragma once

#include <QPoint>
#include <QSize>

// Where the 640 by 422 pond sits in an area of the frame's client size: at the top-left corner
// up to 641 by 481, centred when the area is wider or higher than that, and never above or left
// of the area, so its top-left corner always shows.
QPoint PlaceView(QSize area);

#pragma once

#include <QColor>
#include <QPixmap>

// A bitmap resource of the game with its key colour made transparent; an empty picture when
// the resource is missing.
QPixmap Picture(int nId, QColor key);
// The same without a transparent colour.
QPixmap OpaquePicture(int nId);

#pragma once

#include <QImage>

// The program's icon: the sitting frog on a lily pad in a round patch of pond, `size` pixels
// square, see-through outside the circle.
QImage DrawIcon(int size);

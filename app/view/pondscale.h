#pragma once

#include <QSize>
#include <cstdint>

// The whole scale the pond's picture is drawn at. With Big Pond, the largest k whose k-times
// pond fits the area's device pixels (the remainder, below 2, is filtered up when shown); without,
// the screen's pixel ratio rounded. Never under 1, and never over the largest scale whose
// pictures fit kPondBytes, or a picture side the drawing layer allows.
int PondScale(QSize area, double devicePixelRatio, bool bBigPond);

// The memory the pond may spend on its picture and the pictures drawn on it at a scale. A 4K
// screen's window alone takes about 70 MiB with the program; this keeps the whole within about
// 100 MiB there, at scale 3 with the rest filtered up, where scale 5 took 150 MiB.
inline constexpr std::int64_t kPondBytes = std::int64_t{32} << 20;
// The largest scale whose pond fits `bytes`, at least 1.
int LargestScaleWithin(std::int64_t bytes);

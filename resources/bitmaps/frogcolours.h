#pragma once

#include <QColor>

// The frog's colours, shared by the sitting frog and the leaping one.
namespace frog {
inline const QColor kSkin{104, 186, 72};
// Deep enough under a white 16-point number.
inline const QColor kBelly{40, 112, 52};
inline const QColor kThroat{196, 226, 130};
}  // namespace frog

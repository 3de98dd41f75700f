#pragma once

#include <QImage>

// A pond tadpole, 30 x 12, head to the right; its five frames wriggle the tail.
QImage DrawTadpole(int frame, int scale);
// The big tadpole of the level screens, 109 x 60 on black; twenty frames of swimming.
QImage DrawIntroTadpole(int frame, int scale);

#pragma once

#include <memory>

#include "platform/drawing/bitmap.h"

// Bitmap resource `id` drawn afresh from its own drawing code at `nScale` times its size, so that
// it is as sharp as the screen it is shown on. Each is made the first time it is asked for at
// that scale and shared while anything holds it; at scale 1 it is the compiled-in picture. Null
// for an id without a picture, a scale under 1, or a picture the memory cannot hold.
std::shared_ptr<CBitmap> ScaledPicture(int id, int nScale);

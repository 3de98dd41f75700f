#include "graphics/bitmapstrip.h"

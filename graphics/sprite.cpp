#include "graphics/sprite.h"

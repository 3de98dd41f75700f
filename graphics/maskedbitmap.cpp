#include "graphics/maskedbitmap.h"

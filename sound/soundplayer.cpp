#include "sound/soundplayer.h"

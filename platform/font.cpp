#include "platform/font.h"

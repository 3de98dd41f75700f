#include "platform/dc.h"

#include "equations/random.h"

#include "equations/eqngen.h"

#include "board/gameboard.h"

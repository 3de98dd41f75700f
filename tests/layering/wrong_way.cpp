// Compiled with the equations library's include paths only: the board lies above it.
#include "board/gameboard.h"

#include "scores/highscoretracker.h"

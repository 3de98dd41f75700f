#include "scores/highscoredlg.h"

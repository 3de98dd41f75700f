#pragma once

#include "sound.h"

// The game's short signals, and the pleasant spare sounds the game carries but does not use.
void MakeWrongBuzz(Sound& sound);
void MakeWhoosh(Sound& sound);
void MakeBonusGone(Sound& sound);
void MakeFrogSelect(Sound& sound);
void MakeChime(Sound& sound);
void MakeHarpRun(Sound& sound);
void MakeSparkle(Sound& sound);
void MakeBlip(Sound& sound);

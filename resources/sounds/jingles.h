#pragma once

#include "sound.h"

// The level-end and game-end music, in C major (the demotion in C minor).
void MakePromotion(Sound& sound);
void MakeDemotion(Sound& sound);
void MakeHighScore(Sound& sound);
void MakeNearMiss(Sound& sound);
void MakeLevelComplete(Sound& sound);
void MakeGameOver(Sound& sound);

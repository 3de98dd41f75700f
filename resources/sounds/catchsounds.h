#pragma once

#include "sound.h"

// A frog eating a bug: six different munches, gulps and slurps.
void MakeDoubleGulp(Sound& sound);
void MakeMunchMunch(Sound& sound);
void MakeChomp(Sound& sound);
void MakeSlurp(Sound& sound);
void MakeGulp(Sound& sound);
void MakeNomNom(Sound& sound);

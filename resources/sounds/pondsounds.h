#pragma once

#include "sound.h"

// The pond's ambience: thirteen different small sounds of frogs, water, birds and crickets,
// each filling and finishing the blank sound it is given. Kept quieter than the game's cues.
void MakeBullfrog(Sound& sound);
void MakePlop(Sound& sound);
void MakeCricket(Sound& sound);
void MakeDroplet(Sound& sound);
void MakeTreeFrog(Sound& sound);
void MakeBirdChirp(Sound& sound);
void MakeBubbles(Sound& sound);
void MakeRipple(Sound& sound);
void MakeFieldCricket(Sound& sound);
void MakeDrip(Sound& sound);
void MakeGloop(Sound& sound);
void MakeTweet(Sound& sound);
void MakePeeper(Sound& sound);

#pragma once

#include "sound.h"

// Building blocks of the pond's voices; each adds to `sound` from `start` for `length` seconds.

// A sine rising from `freq` to `freq * rise` hertz with a quick decay (time constant `decay`):
// a bubble closing at the surface.
void Bubble(Sound& sound, float start, float length, float freq, float rise, float decay);
// A frog's call: a reedy buzz at `pitch` hertz pulsed `pulses` times a second, through one
// formant band at `formant` hertz, swelling and fading over `length`.
void Croak(Sound& sound, float start, float length, float pitch, float formant, float pulses);
// A pure whistle gliding from `from` to `to` hertz with a `vibrato` hertz wobble (0: none).
void Whistle(Sound& sound, float start, float length, float from, float to, float vibrato);

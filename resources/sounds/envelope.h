#pragma once

// Amplitude shapes over local time `t` in seconds; each is 0 before it starts and stays within
// 0..1.

// A smooth rise over `attack`, then an exponential decay with time constant `decay`.
float AttackDecay(float t, float attack, float decay);
// A smooth bump over `length`: up from 0, a peak in the middle, back to 0 at the end.
float Bump(float t, float length);
// A note held for `length`: smooth rise over `attack`, full level, smooth release over
// `release` that ends at `length`.
float Gate(float t, float length, float attack, float release);
// Moves from `from` to `to` over `length` along an exponential curve (for pitch glides);
// stays at `to` afterwards.
float Glide(float t, float length, float from, float to);

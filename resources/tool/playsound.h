#pragma once

// Plays the compiled-in sound `id` through the game's own SDL output, asking the device for
// `rate` hertz, and returns once the device has played all of it. False, with a message on
// standard error, when there is no such sound or it cannot be played.
bool PlaySound(int id, int rate);

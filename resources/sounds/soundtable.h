#pragma once

#include <span>

#include "sound.h"

// One WAVE resource of the game: its id, the exact size of its file in bytes (44-byte header
// plus one byte per sample), its sample rate in hertz, and what fills it.
struct WaveEntry {
    int id;
    int bytes;
    int rate;
    void (*make)(Sound& sound);
};

// Every WAVE resource, in id order.
std::span<const WaveEntry> WaveTable();
// A finished sound of the entry's length and rate.
Sound Synthesise(const WaveEntry& entry);

#pragma once

#include "sound.h"

// The small band that plays the game's jingles.
enum class Voice {
    kMallet,  // a marimba-like bar: bright strike, quick decay
    kHorn,    // a soft brass tone that opens up as it swells
    kPluck,   // a harp-like string
};

struct Note {
    float start;   // seconds
    float length;  // seconds, including the release
    int key;       // MIDI note number, 60 = middle C
    float gain;    // 0..1
    Voice voice;
};

// Frequency in hertz of a MIDI note number.
float KeyToHertz(int key);
// Adds the note to the sound; what would fall past its end is left out.
void PlayNote(Sound& sound, const Note& note);

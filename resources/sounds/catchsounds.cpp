/*
 * Six eating sounds, each made by placing short bites, swallows and hums at fixed offsets in one
 * Sound and then calling Finish with the shared peak kCatchPeak. Crunch, Swallow and Hum each add
 * one event with a filter and oscillator of its own, so events that overlap keep separate state.
 */
#include "catchsounds.h"

#include <cstdint>

#include "envelope.h"
#include "filter.h"
#include "noise.h"
#include "oscillator.h"

namespace {
constexpr float kCatchPeak = 0.7f;

// One bite: a short band of noise over a soft low thump.
void Crunch(Sound& sound, float start, float centre, std::uint32_t seed) {
    Noise noise(seed);
    Filter band(sound.Rate());
    Oscillator thump(sound.Rate());
    // Each bite lasts 60 ms: noise through a band at `centre`, with a 2 ms attack and 15 ms decay,
    // plus a thump sliding from 180 to 90 Hz over its first 40 ms.
    sound.Add(start, 0.06f, [&](float t) {
        const float bite =
            band.BandPass(noise.Next(), centre, 1.2f) * AttackDecay(t, 0.002f, 0.015f);
        return bite +
               0.6f * thump.Sine(Glide(t, 0.04f, 180.0f, 90.0f)) * AttackDecay(t, 0.003f, 0.02f);
    });
}

// A swallow: a rounded tone falling from `from` to `to` hertz.
void Swallow(Sound& sound, float start, float length, float from, float to) {
    Oscillator throat(sound.Rate());
    Filter soft(sound.Rate());
    sound.Add(start, length, [&](float t) {
        const float tone = throat.Harmonics(Glide(t, length, from, to), 6);
        return soft.LowPass(tone, 900.0f, 0.9f) * Bump(t, length);
    });
}

// A closed-mouth hum, as in "mm": a low voice through a nasal band.
void Hum(Sound& sound, float start, float length, float pitch) {
    Oscillator voice(sound.Rate());
    Filter nose(sound.Rate());
    sound.Add(start, length, [&](float t) {
        const float f = pitch * (1.0f + 0.1f * t / length);
        return nose.BandPass(voice.Harmonics(f, 12), 300.0f, 1.5f) * Bump(t, length);
    });
}
}  // namespace

void MakeDoubleGulp(Sound& sound) {
    Swallow(sound, 0.0f, 0.10f, 420.0f, 160.0f);
    // The second swallow starts at 0.115 s, 15 ms after the first one ends, leaving a short gap
    // between the gulps.
    Swallow(sound, 0.115f, 0.11f, 360.0f, 140.0f);
    sound.Finish(kCatchPeak);
}

void MakeMunchMunch(Sound& sound) {
    // The bites are 65 ms apart and each is 60 ms long; each gets its own band centre and seed.
    Crunch(sound, 0.0f, 1900.0f, 217);
    Crunch(sound, 0.065f, 1500.0f, 2170);
    Crunch(sound, 0.13f, 1700.0f, 21700);
    sound.Finish(kCatchPeak);
}

void MakeChomp(Sound& sound) {
    Crunch(sound, 0.0f, 1300.0f, 218);
    Swallow(sound, 0.06f, 0.085f, 380.0f, 180.0f);
    sound.Finish(kCatchPeak);
}

void MakeSlurp(Sound& sound) {
    Noise noise(219);
    Filter suck(sound.Rate());
    Oscillator tone(sound.Rate());
    const float length = sound.Seconds();
    sound.Add(0.0f, length, [&](float t) {
        // The band sweeps from 450 to 2200 Hz over the whole sound at q 5, and a sine at half the
        // centre frequency adds a tone under the hiss.
        const float centre = Glide(t, length, 450.0f, 2200.0f);
        const float air = suck.BandPass(noise.Next(), centre, 5.0f);
        return (air + 0.25f * tone.Sine(centre * 0.5f)) * Bump(t, length);
    });
    sound.Finish(kCatchPeak);
}

void MakeGulp(Sound& sound) {
    Swallow(sound, 0.0f, sound.Seconds(), 520.0f, 120.0f);
    sound.Finish(kCatchPeak);
}

void MakeNomNom(Sound& sound) {
    Hum(sound, 0.0f, 0.065f, 190.0f);
    // Each crunch starts 10 ms into its hum.
    Crunch(sound, 0.01f, 2100.0f, 221);
    Hum(sound, 0.072f, 0.068f, 175.0f);
    Crunch(sound, 0.082f, 1800.0f, 2210);
    sound.Finish(kCatchPeak);
}

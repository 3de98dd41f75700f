/*
 * Fills and finishes the pond sounds listed in the wave table, each built from the helpers Croak,
 * Bubble and Whistle, from filtered Noise, or from Oscillator sines. Every sound mixes its parts
 * into the given Sound with Add, then calls Finish once: at 0.55 for most, and 0.4 or 0.45 for the
 * crickets, ripple and birds. Noise seeds are fixed per sound, so each run writes the same
 * samples.
 */
#include "pondsounds.h"

#include "animalcalls.h"
#include "envelope.h"
#include "filter.h"
#include "noise.h"
#include "oscillator.h"

namespace {
constexpr float kPondPeak = 0.55f;

// A cricket: a high sine pulsed into `pulses` short bursts spread over `length`.
void Chirps(Sound& sound, float length, float freq, int pulses) {
    // E.g. MakeCricket: 1544 samples at 22253 Hz last about 0.0694 s, so each of 3 pulses gets
    // about 0.0231 s, sounding for the first 80% of it.
    const float each = length / static_cast<float>(pulses);
    for (int i = 0; i < pulses; ++i) {
        // A fresh oscillator per pulse starts each burst at phase 0.
        Oscillator osc(sound.Rate());
        sound.Add(each * static_cast<float>(i), each * 0.8f,
                  [&](float t) { return osc.Sine(freq) * Bump(t, each * 0.8f); });
    }
}
}  // namespace

void MakeBullfrog(Sound& sound) {
    Croak(sound, 0.0f, 0.10f, 105.0f, 480.0f, 28.0f);
    Croak(sound, 0.12f, 0.11f, 95.0f, 420.0f, 24.0f);
    sound.Finish(kPondPeak);
}

void MakePlop(Sound& sound) {
    Noise noise(191);
    Filter splash(sound.Rate());
    sound.Add(0.0f, 0.02f, [&](float t) {
        return 0.3f * splash.LowPass(noise.Next(), 1500.0f, 0.7f) * AttackDecay(t, 0.001f, 0.005f);
    });
    // The bubble starts 4 ms in, over the splash, and is given the whole sound's length; Add drops
    // whatever would run past the end.
    Bubble(sound, 0.004f, sound.Seconds(), 520.0f, 2.4f, 0.03f);
    sound.Finish(kPondPeak);
}

void MakeCricket(Sound& sound) {
    Chirps(sound, sound.Seconds(), 4200.0f, 3);
    sound.Finish(0.4f);
}

void MakeDroplet(Sound& sound) {
    Bubble(sound, 0.0f, sound.Seconds(), 1400.0f, 1.8f, 0.014f);
    sound.Finish(kPondPeak);
}

void MakeTreeFrog(Sound& sound) {
    Croak(sound, 0.0f, sound.Seconds(), 260.0f, 1300.0f, 42.0f);
    sound.Finish(kPondPeak);
}

void MakeBirdChirp(Sound& sound) {
    Whistle(sound, 0.0f, sound.Seconds(), 4300.0f, 2600.0f, 0.0f);
    sound.Finish(0.45f);
}

void MakeBubbles(Sound& sound) {
    Bubble(sound, 0.0f, 0.03f, 900.0f, 1.7f, 0.008f);
    // The second bubble starts at 0.028 s, 2 ms before the first one's 0.03 s ends, so the two
    // overlap.
    Bubble(sound, 0.028f, 0.03f, 1200.0f, 1.7f, 0.008f);
    sound.Finish(kPondPeak);
}

void MakeRipple(Sound& sound) {
    Noise noise(197);
    Filter lap(sound.Rate());
    const float length = sound.Seconds();
    sound.Add(0.0f, length, [&](float t) {
        // Glide moves the band-pass centre between 500 and 1400 Hz over the sound's length.
        const float centre = Glide(t, length, 500.0f, 1400.0f);
        return lap.BandPass(noise.Next(), centre, 3.0f) * Bump(t, length);
    });
    sound.Finish(0.4f);
}

void MakeFieldCricket(Sound& sound) {
    Chirps(sound, sound.Seconds(), 3500.0f, 4);
    sound.Finish(0.4f);
}

void MakeDrip(Sound& sound) {
    // Two oscillators, because each Sine call advances its own phase; one shared by both partials
    // would step twice per sample.
    Oscillator low(sound.Rate());
    Oscillator high(sound.Rate());
    sound.Add(0.0f, sound.Seconds(), [&](float t) {
        // One glided pitch drives both partials; the second runs at 2.76 times it, 0.3 as loud,
        // with a decay argument of 0.008 s instead of 0.02 s.
        const float f = Glide(t, 0.02f, 1700.0f, 2000.0f);
        return low.Sine(f) * AttackDecay(t, 0.002f, 0.02f) +
               0.3f * high.Sine(2.76f * f) * AttackDecay(t, 0.002f, 0.008f);
    });
    sound.Finish(kPondPeak);
}

void MakeGloop(Sound& sound) {
    Bubble(sound, 0.0f, sound.Seconds(), 230.0f, 3.0f, 0.04f);
    sound.Finish(kPondPeak);
}

void MakeTweet(Sound& sound) {
    Whistle(sound, 0.0f, sound.Seconds(), 2500.0f, 3800.0f, 55.0f);
    sound.Finish(0.45f);
}

void MakePeeper(Sound& sound) {
    Whistle(sound, 0.0f, sound.Seconds(), 2600.0f, 3100.0f, 0.0f);
    sound.Finish(0.45f);
}

/*
 * Short game signals, built either from sources synthesized inline or from Note tables played
 * through PlayNote; each ends with Sound::Finish given a peak level. Several note tables are timed
 * so that all their notes end at the same moment.
 */
#include "cuesounds.h"

#include <cmath>
#include <numbers>
#include <span>

#include "animalcalls.h"
#include "envelope.h"
#include "filter.h"
#include "instruments.h"
#include "noise.h"
#include "oscillator.h"

namespace {
constexpr float kCuePeak = 0.7f;

void PlayAll(Sound& sound, std::span<const Note> notes) {
    for (const Note& note : notes) {
        PlayNote(sound, note);
    }
}

// A spring: a rising tone whose pitch wobbles and settles.
void Boing(Sound& sound, float start, float length) {
    Oscillator spring(sound.Rate());
    sound.Add(start, length, [&](float t) {
        // The wobble swings the pitch ±25% at 14 Hz and dies away with an 80 ms time constant,
        // while the glide reaches 420 Hz at 0.12 s and holds there; the level decays on its own
        // schedule, whatever `length` is.
        const float wobble = 1.0f + 0.25f * std::exp(-t / 0.08f) *
                                        std::sin(2.0f * std::numbers::pi_v<float> * 14.0f * t);
        const float f = Glide(t, 0.12f, 200.0f, 420.0f) * wobble;
        return spring.Harmonics(f, 3) * AttackDecay(t, 0.004f, 0.12f);
    });
}
}  // namespace

void MakeWrongBuzz(Sound& sound) {
    Oscillator buzz(sound.Rate());
    Oscillator tremolo(sound.Rate());
    Filter soft(sound.Rate());
    const float length = sound.Seconds();
    sound.Add(0.0f, length, [&](float t) {
        // The tremolo keeps the level between 0.5 and 1.0, pulsing 40 times a second.
        const float tone = buzz.OddHarmonics(150.0f, 15) * (0.75f + 0.25f * tremolo.Sine(40.0f));
        return soft.LowPass(tone, 1800.0f, 0.7f) * Gate(t, length, 0.006f, 0.02f);
    });
    sound.Finish(0.6f);
}

void MakeWhoosh(Sound& sound) {
    Noise noise(212);
    Filter air(sound.Rate());
    const float length = sound.Seconds();
    sound.Add(0.0f, length, [&](float t) {
        const float centre = Glide(t, length, 3200.0f, 700.0f);
        return air.BandPass(noise.Next(), centre, 1.5f) * Gate(t, length, 0.02f, 0.06f);
    });
    sound.Finish(0.6f);
}

void MakeBonusGone(Sound& sound) {
    // Three falling semitones, keys 67, 66 and 65; each starts 0.13 s after the one before,
    // overlapping it by 10 ms, and the last is held longer.
    constexpr Note kNotes[] = {
        {0.0f, 0.14f, 67, 0.8f, Voice::kHorn},
        {0.13f, 0.14f, 66, 0.8f, Voice::kHorn},
        {0.26f, 0.168f, 65, 0.8f, Voice::kHorn},
    };
    PlayAll(sound, kNotes);
    sound.Finish(kCuePeak);
}

void MakeFrogSelect(Sound& sound) {
    Croak(sound, 0.0f, 0.14f, 140.0f, 600.0f, 30.0f);
    // The boing starts 20 ms before the 0.14 s croak ends and runs to the end of the sound, which
    // therefore has to last longer than 0.12 s.
    Boing(sound, 0.12f, sound.Seconds() - 0.12f);
    sound.Finish(kCuePeak);
}

void MakeChime(Sound& sound) {
    constexpr Note kNotes[] = {
        {0.0f, 0.216f, 79, 0.7f, Voice::kMallet},
        {0.07f, 0.146f, 84, 0.7f, Voice::kMallet},
    };
    PlayAll(sound, kNotes);
    sound.Finish(kCuePeak);
}

void MakeHarpRun(Sound& sound) {
    // Keys 72, 76, 79 and 84 start 60 ms apart, and their lengths shrink by the same step, so
    // every note ends at 0.34 s.
    constexpr Note kNotes[] = {
        {0.0f, 0.34f, 72, 0.6f, Voice::kPluck},
        {0.06f, 0.28f, 76, 0.6f, Voice::kPluck},
        {0.12f, 0.22f, 79, 0.6f, Voice::kPluck},
        {0.18f, 0.16f, 84, 0.6f, Voice::kPluck},
    };
    PlayAll(sound, kNotes);
    sound.Finish(kCuePeak);
}

void MakeSparkle(Sound& sound) {
    constexpr Note kNotes[] = {
        {0.0f, 0.436f, 84, 0.6f, Voice::kMallet},
        {0.08f, 0.356f, 91, 0.5f, Voice::kMallet},
        {0.16f, 0.276f, 88, 0.5f, Voice::kMallet},
        {0.24f, 0.196f, 96, 0.4f, Voice::kMallet},
    };
    PlayAll(sound, kNotes);
    sound.Finish(kCuePeak);
}

void MakeBlip(Sound& sound) {
    const Note note{0.0f, sound.Seconds(), 81, 0.7f, Voice::kMallet};
    PlayNote(sound, note);
    sound.Finish(0.6f);
}

/*
 * PlayNote chooses a voice by note.voice, and each voice adds the note to the Sound with its own
 * oscillators, at a pitch from KeyToHertz. Every voice scales by note.gain and ends with a Gate
 * release that reaches 0 at note.length.
 */
#include "instruments.h"

#include <cmath>

#include "envelope.h"
#include "filter.h"
#include "oscillator.h"

namespace {
void Mallet(Sound& sound, const Note& note) {
    const float f = KeyToHertz(note.key);
    Oscillator bar(sound.Rate());
    Oscillator overtone(sound.Rate());
    sound.Add(note.start, note.length, [&](float t) {
        const float fade = Gate(t, note.length, 0.002f, 0.03f);
        return (bar.Sine(f) * AttackDecay(t, 0.002f, 0.35f) +
                0.25f * overtone.Sine(4.0f * f) * AttackDecay(t, 0.001f, 0.05f)) *
               fade * note.gain;
    });
}

void Horn(Sound& sound, const Note& note) {
    const float f = KeyToHertz(note.key);
    Oscillator tone(sound.Rate());
    Oscillator vibrato(sound.Rate());
    Filter brightness(sound.Rate());
    sound.Add(note.start, note.length, [&](float t) {
        const float level = Gate(t, note.length, 0.025f, 0.06f);
        // The vibrato depth waits 0.15 s, rises over 0.1 s to ±0.4%, then barely decays; the
        // low-pass cutoff follows the level, opening from 1.5 × f to 4 × f.
        const float depth = 0.004f * AttackDecay(t - 0.15f, 0.1f, 10.0f);
        const float raw = tone.Harmonics(f * (1.0f + depth * vibrato.Sine(5.5f)), 10);
        const float cutoff = f * (1.5f + 2.5f * level);
        return brightness.LowPass(raw, cutoff, 0.8f) * level * note.gain;
    });
}

void Pluck(Sound& sound, const Note& note) {
    const float f = KeyToHertz(note.key);
    Oscillator partials[4] = {Oscillator(sound.Rate()), Oscillator(sound.Rate()),
                              Oscillator(sound.Rate()), Oscillator(sound.Rate())};
    sound.Add(note.start, note.length, [&](float t) {
        float sum = 0.0f;
        for (int n = 1; n <= 4; ++n) {
            const auto nf = static_cast<float>(n);
            // Partial n sounds at n × f with amplitude 1/n and a decay of 0.5/n s, so the second
            // partial fades with a 0.25 s time constant and the string mellows as it rings.
            sum += partials[n - 1].Sine(nf * f) / nf * AttackDecay(t, 0.002f, 0.5f / nf);
        }
        return sum * Gate(t, note.length, 0.002f, 0.04f) * note.gain;
    });
}
}  // namespace

float KeyToHertz(int key) {
    // Key 69 is 440 Hz and each key is one semitone, so key 81 gives 880 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(key - 69) / 12.0f);
}

void PlayNote(Sound& sound, const Note& note) {
    switch (note.voice) {
        case Voice::kMallet:
            Mallet(sound, note);
            break;
        case Voice::kHorn:
            Horn(sound, note);
            break;
        case Voice::kPluck:
            Pluck(sound, note);
            break;
    }
}

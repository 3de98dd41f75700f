/*
 * Three call generators, each mixing one synthesized voice into a Sound through Sound::Add and
 * computing every sample from its own oscillators and filters; the pitch and level shapes come
 * from envelope.h.
 */
#include "animalcalls.h"

#include <cmath>

#include "envelope.h"
#include "filter.h"
#include "oscillator.h"

void Bubble(Sound& sound, float start, float length, float freq, float rise, float decay) {
    Oscillator osc(sound.Rate());
    sound.Add(start, length, [&](float t) {
        const float f = Glide(t, length, freq, freq * rise);
        return osc.Sine(f) * AttackDecay(t, 0.003f, decay);
    });
}

void Croak(Sound& sound, float start, float length, float pitch, float formant, float pulses) {
    Oscillator voice(sound.Rate());
    Oscillator pulse(sound.Rate());
    Filter throat(sound.Rate());
    Filter warmth(sound.Rate());
    sound.Add(start, length, [&](float t) {
        // The pitch sags 12% over the call, so 140 Hz ends at 123.2 Hz. The roughness swings
        // between 0.1 and 1.0 at `pulses` per second, chopping the buzz into pulses.
        const float f = pitch * (1.0f - 0.12f * t / length);
        const float rough = 0.55f + 0.45f * pulse.Sine(pulses);
        const float buzz = voice.Harmonics(f, 24) * rough;
        const float body = throat.BandPass(buzz, formant, 2.5f) + 0.3f * buzz;
        // A little saturation rounds the pulse peaks so the call carries at a modest level.
        return std::tanh(2.0f * warmth.LowPass(body, 2400.0f, 0.7f)) * Bump(t, length);
    });
}

void Whistle(Sound& sound, float start, float length, float from, float to, float vibrato) {
    Oscillator tone(sound.Rate());
    Oscillator overtone(sound.Rate());
    Oscillator wobble(sound.Rate());
    sound.Add(start, length, [&](float t) {
        // Vibrato moves the pitch by at most ±2%; the overtone is an octave up at 15% of the
        // level.
        const float f = Glide(t, length, from, to) * (1.0f + 0.02f * wobble.Sine(vibrato));
        return (tone.Sine(f) + 0.15f * overtone.Sine(2.0f * f)) * Bump(t, length);
    });
}

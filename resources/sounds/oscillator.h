#pragma once

// A phase that runs at a frequency that may change from sample to sample, read as a waveform.
// Every call advances the phase by one sample; frequencies are in hertz, results in -1..1.
class Oscillator {
public:
    explicit Oscillator(int rate) : m_fRate(static_cast<float>(rate)) {}

    float Sine(float freq);
    float Triangle(float freq);
    // The first `harmonics` partials of a sawtooth falling off as 1/n, none above the Nyquist
    // limit: a warm, reedy tone, never a harsh one.
    float Harmonics(float freq, int harmonics);
    // Odd partials only, falling off as 1/n^2: a soft, hollow buzz.
    float OddHarmonics(float freq, int harmonics);

private:
    float Advance(float freq);

    float m_fRate;
    float m_fPhase = 0.0f;
};

#pragma once

// A state-variable filter (trapezoidal integration): stays stable while its cutoff moves from
// sample to sample, so sweeps can be written directly. One instance filters one signal.
class Filter {
public:
    explicit Filter(int rate) : m_fRate(static_cast<float>(rate)) {}

    // Each call filters the next sample; `cutoff` in hertz (kept below the Nyquist limit),
    // `q` the resonance (0.5 gentle, 5 ringing).
    float LowPass(float x, float cutoff, float q);
    float BandPass(float x, float cutoff, float q);
    float HighPass(float x, float cutoff, float q);

private:
    struct Outputs {
        float low;
        float band;
        float high;
    };
    Outputs Step(float x, float cutoff, float q);

    float m_fRate;
    float m_fState1 = 0.0f;
    float m_fState2 = 0.0f;
};

/*
 * Step runs one sample through the two-state filter and returns all three responses; each pass
 * method picks one of them, so each Filter serves one signal.
 */
#include "filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

Filter::Outputs Filter::Step(float x, float cutoff, float q) {
    // The cutoff is held between 10 Hz and 0.45 × rate, and q is floored at 0.1, so the damping k
    // = 1/q never exceeds 10.
    const float fc = std::clamp(cutoff, 10.0f, 0.45f * m_fRate);
    const float g = std::tan(std::numbers::pi_v<float> * fc / m_fRate);
    const float k = 1.0f / std::max(q, 0.1f);
    const float a1 = 1.0f / (1.0f + g * (g + k));
    const float a2 = g * a1;
    const float a3 = g * a2;
    const float v3 = x - m_fState2;
    const float v1 = a1 * m_fState1 + a2 * v3;
    const float v2 = m_fState2 + a2 * m_fState1 + a3 * v3;
    m_fState1 = 2.0f * v1 - m_fState1;
    m_fState2 = 2.0f * v2 - m_fState2;
    return {v2, v1, x - k * v1 - v2};
}

float Filter::LowPass(float x, float cutoff, float q) {
    return Step(x, cutoff, q).low;
}

float Filter::BandPass(float x, float cutoff, float q) {
    return Step(x, cutoff, q).band;
}

float Filter::HighPass(float x, float cutoff, float q) {
    return Step(x, cutoff, q).high;
}

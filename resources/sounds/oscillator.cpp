/*
 * Derives every waveform from one phase in 0..1 that Advance moves by freq/rate per call, wrapping
 * with floor and returning the phase before the step.
 */
#include "oscillator.h"

#include <cmath>
#include <numbers>

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
}

float Oscillator::Advance(float freq) {
    const float phase = m_fPhase;
    m_fPhase += freq / m_fRate;
    // Keeps only the fraction, e.g. 0.98 + 0.05 becomes 0.03.
    m_fPhase -= std::floor(m_fPhase);
    return phase;
}

float Oscillator::Sine(float freq) {
    return std::sin(kTwoPi * Advance(freq));
}

float Oscillator::Triangle(float freq) {
    const float phase = Advance(freq);
    return 1.0f - 4.0f * std::fabs(phase - 0.5f);
}

float Oscillator::Harmonics(float freq, int harmonics) {
    const float phase = Advance(freq);
    float sum = 0.0f;
    // Stops at the first partial at or above 0.45 of the rate: at 22253 Hz that is 10013.85 Hz, so
    // a 3000 Hz tone keeps only partials 1 to 3.
    for (int n = 1; n <= harmonics && static_cast<float>(n) * freq < 0.45f * m_fRate; ++n) {
        sum += std::sin(kTwoPi * phase * static_cast<float>(n)) / static_cast<float>(n);
    }
    return 0.6f * sum;
}

float Oscillator::OddHarmonics(float freq, int harmonics) {
    const float phase = Advance(freq);
    float sum = 0.0f;
    for (int n = 1; n <= harmonics && static_cast<float>(n) * freq < 0.45f * m_fRate; n += 2) {
        const auto nf = static_cast<float>(n);
        sum += std::sin(kTwoPi * phase * nf) / (nf * nf);
    }
    return sum;
}

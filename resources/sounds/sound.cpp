/*
 * Holds the sample buffer that Add mixes into, and finishes it in three steps in a fixed order: a
 * 25 Hz high-pass removes DC, ScaleTo sets the loudest sample to the peak, and FadeEnds tapers
 * both ends with a half-cosine.
 */
#include "sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "filter.h"

Sound::Sound(int rate, std::size_t samples) : m_nRate(rate), m_samples(samples, 0.0f) {}

float Sound::Seconds() const {
    return static_cast<float>(m_samples.size()) / static_cast<float>(m_nRate);
}

std::size_t Sound::IndexAt(float seconds) const {
    // Negative, zero and NaN times all map to index 0.
    if (!(seconds > 0.0f)) {
        return 0;
    }
    return static_cast<std::size_t>(std::lround(seconds * static_cast<float>(m_nRate)));
}

void Sound::Finish(float peak, float fade) {
    // Scaling after the high-pass makes the peak exact for the filtered signal.
    RemoveDc();
    ScaleTo(peak);
    FadeEnds(fade);
}

void Sound::RemoveDc() {
    Filter highPass(m_nRate);
    for (float& s : m_samples) {
        s = highPass.HighPass(s, 25.0f, 0.7f);
    }
}

void Sound::ScaleTo(float peak) {
    float loudest = 0.0f;
    for (const float s : m_samples) {
        loudest = std::max(loudest, std::fabs(s));
    }
    // An all-silent sound is left as it is, avoiding a division by zero.
    if (loudest <= 0.0f) {
        return;
    }
    const float gain = peak / loudest;
    for (float& s : m_samples) {
        s *= gain;
    }
}

void Sound::FadeEnds(float fade) {
    // Capped at half the sound, so the two fades never overlap.
    const std::size_t n = std::min(IndexAt(fade), m_samples.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(n);
        const float gain = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * x);
        m_samples[i] *= gain;
        m_samples[m_samples.size() - 1 - i] *= gain;
    }
}

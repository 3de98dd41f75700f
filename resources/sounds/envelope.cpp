/*
 * Envelope and glide curves, evaluated per sample on local time; SmoothStep gives every rise and
 * release a raised-cosine shape.
 */
#include "envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// 0 at x <= 0, 1 at x >= 1, a raised cosine between.
float SmoothStep(float x) {
    const float c = std::clamp(x, 0.0f, 1.0f);
    return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * c);
}
}  // namespace

float AttackDecay(float t, float attack, float decay) {
    if (t < 0.0f) {
        return 0.0f;
    }
    if (t < attack) {
        // At t = attack the rise reaches 1, and the decay starts from exp(0) = 1, so the curve has
        // no jump; negative t gives 0, so a caller can delay the envelope by passing t minus an
        // offset.
        return SmoothStep(t / attack);
    }
    return std::exp(-(t - attack) / decay);
}

float Bump(float t, float length) {
    if (t < 0.0f || t > length) {
        return 0.0f;
    }
    const float s = std::sin(std::numbers::pi_v<float> * t / length);
    return s * s;
}

float Gate(float t, float length, float attack, float release) {
    if (t < 0.0f || t > length) {
        return 0.0f;
    }
    return SmoothStep(t / attack) * SmoothStep((length - t) / release);
}

float Glide(float t, float length, float from, float to) {
    const float x = std::clamp(t / length, 0.0f, 1.0f);
    return from * std::pow(to / from, x);
}

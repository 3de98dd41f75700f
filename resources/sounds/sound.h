#pragma once

#include <cstddef>
#include <vector>

// A mono sound being built: float samples, about -1..1, at a fixed rate in hertz.
class Sound {
public:
    // `samples` of silence at `rate` hertz (rate > 0).
    Sound(int rate, std::size_t samples);

    int Rate() const { return m_nRate; }
    std::size_t Size() const { return m_samples.size(); }
    float Seconds() const;
    const std::vector<float>& Samples() const { return m_samples; }

    // Adds voice(t) for t = 0, 1/rate, ... while t < `length` seconds, from `start` seconds on;
    // whatever would fall past the end of the sound is left out.
    template <class Voice>
    void Add(float start, float length, Voice&& voice) {
        const std::size_t first = IndexAt(start);
        const std::size_t count = IndexAt(length);
        for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
            m_samples[first + i] += voice(static_cast<float>(i) / static_cast<float>(m_nRate));
        }
    }

    // Makes the sound ready to store: no DC, the loudest sample at `peak` (0..1), and both ends
    // faded over `fade` seconds so that it starts and stops without a click.
    void Finish(float peak, float fade = 0.004f);

private:
    std::size_t IndexAt(float seconds) const;
    void RemoveDc();
    void ScaleTo(float peak);
    void FadeEnds(float fade);

    int m_nRate;
    std::vector<float> m_samples;
};

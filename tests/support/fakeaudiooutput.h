#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/audio.h"

// Records every WAVE it is asked to play instead of playing it; can be told to refuse.
// Installed while alive.
class FakeAudioOutput : public IAudioOutput {
public:
    FakeAudioOutput();
    ~FakeAudioOutput() override;

    bool Play(const std::uint8_t* wave, std::size_t size) override;

    bool m_bRefuse = false;
    std::vector<std::vector<std::uint8_t>> m_played;
};

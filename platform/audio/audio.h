#pragma once

#include <cstddef>
#include <cstdint>

// Where sounds go. Play starts a complete in-memory WAVE file and returns at once, cutting off
// whatever still plays; false when it cannot be played (no device, bad data).
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    virtual bool Play(const std::uint8_t* wave, std::size_t size) = 0;
};

// The output in use: the SDL output unless another is installed; nullptr restores it.
IAudioOutput& GetAudioOutput();
void SetAudioOutput(IAudioOutput* output);

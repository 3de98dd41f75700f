#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio.h"
#include "platform/wavedata.h"

// Plays WAVE images through SDL's audio. SDL's audio subsystem starts and the default device
// opens at the first Play; a failure there is retried at the next Play. Each sound is
// converted to the device's format and queued after what was still queued is dropped, so a
// new sound replaces the one playing. The device closes when the output is destroyed.
class CSdlAudioOutput : public IAudioOutput {
public:
    CSdlAudioOutput() = default;
    ~CSdlAudioOutput() override;
    CSdlAudioOutput(const CSdlAudioOutput&) = delete;
    CSdlAudioOutput& operator=(const CSdlAudioOutput&) = delete;

    // False for anything but unsigned 8-bit mono PCM (see ParseWave), when no device can be
    // opened, or when SDL refuses the sound; a refused sound leaves the playing one alone.
    bool Play(const std::uint8_t* wave, std::size_t size) override;

    // Bytes in the device's format still waiting to be played; 0 before a device is open.
    std::size_t QueuedBytes() const;

private:
    bool Open();
    bool Convert(const WaveData& wave, std::vector<std::uint8_t>& out) const;

    bool m_bStarted = false;      // SDL's audio subsystem initialised by us
    std::uint32_t m_nDevice = 0;  // 0: no device open
    int m_nFreq = 0;
    std::uint16_t m_nFormat = 0;
    std::uint8_t m_nChannels = 0;
};

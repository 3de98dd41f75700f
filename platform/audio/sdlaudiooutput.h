#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/audio/audio.h"

// Plays WAVE images through SDL's audio. SDL's audio subsystem starts and the default device
// opens at the first Play, asking for `nWantedRate` hertz (the device may choose another); a
// failure there is retried at the next Play. Each sound is converted whole to the device's
// rate and channels (ConvertToDevice) and queued after what was still queued is dropped, so a
// new sound replaces the one playing. Where a Qt event loop runs, the device closes once it
// has played nothing for kIdleCloseMs, and the next Play opens it again: an open device's
// thread wakes dozens of times a second even in silence. SDL's disk driver, which captures what
// is played, stays open. The device closes when the output is destroyed.
class CSdlAudioOutput : public IAudioOutput {
public:
    explicit CSdlAudioOutput(int nWantedRate = 44100);
    ~CSdlAudioOutput() override;
    CSdlAudioOutput(const CSdlAudioOutput&) = delete;
    CSdlAudioOutput& operator=(const CSdlAudioOutput&) = delete;

    // False for anything but unsigned 8-bit mono PCM (see ParseWave), when no device can be
    // opened, or when SDL refuses the sound; a refused sound leaves the playing one alone.
    bool Play(const std::uint8_t* wave, std::size_t size) override;

    static constexpr int kIdleCloseMs = 500;

    // Bytes in the device's format still waiting to be played; 0 while no device is open.
    std::size_t QueuedBytes() const;
    bool IsOpen() const { return m_nDevice != 0; }

private:
    bool Open();
    void Close();
    // Closes the device once what is queued has played and kIdleCloseMs more have passed.
    void CloseWhenIdle();

    int m_nWantedRate;
    bool m_bStarted = false;      // SDL's audio subsystem initialised by us
    std::uint32_t m_nDevice = 0;  // 0: no device open
    std::uint32_t m_nFreq = 0;    // the device's rate, hertz
    int m_nChannels = 0;          // the device's channels; always signed 16-bit samples
    struct IdleTimer;  // the Qt timer that closes the device; none without a Qt application
    std::unique_ptr<IdleTimer> m_pIdleTimer;
};

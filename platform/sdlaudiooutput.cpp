#include "platform/sdlaudiooutput.h"

#include <SDL.h>

#include <vector>

#include "platform/resample.h"
#include "platform/wavedata.h"

namespace {
// Signed 16-bit samples always; the device may choose its rate and channel count, and every
// sound is converted to them by our own code. SDL itself then never resamples, so it holds
// nothing back: its resampler keeps the last frames of a sound even after a flush.
// About 23 ms at 44.1 kHz: a new sound still starts at once to the ear, and the audio thread
// wakes half as often as with 512, which counts while the pond plays on in silence.
constexpr Uint16 kWantedSamples = 1024;
constexpr int kAllowedChanges = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE;
}  // namespace

CSdlAudioOutput::CSdlAudioOutput(int nWantedRate) : m_nWantedRate(nWantedRate) {}

CSdlAudioOutput::~CSdlAudioOutput() {
    if (m_nDevice != 0) {
        SDL_CloseAudioDevice(m_nDevice);
    }
    if (m_bStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool CSdlAudioOutput::Open() {
    if (m_nDevice != 0) {
        return true;
    }
    if (!m_bStarted) {
        // SDL would otherwise take over Ctrl+C and SIGTERM, and the game would ignore both.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
        m_bStarted = true;
    }
    SDL_AudioSpec want{};
    want.freq = m_nWantedRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kWantedSamples;
    SDL_AudioSpec have{};
    m_nDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, kAllowedChanges);
    if (m_nDevice == 0) {
        return false;
    }
    m_nFreq = static_cast<std::uint32_t>(have.freq);
    m_nChannels = have.channels;
    SDL_PauseAudioDevice(m_nDevice, 0);
    return true;
}

bool CSdlAudioOutput::Play(const std::uint8_t* wave, std::size_t size) {
    const std::optional<WaveData> parsed = ParseWave(wave, size);
    if (!parsed || !Open()) {
        return false;
    }
    const std::vector<std::int16_t> converted =
        ConvertToDevice(parsed->samples, parsed->rate, m_nFreq, m_nChannels);
    SDL_ClearQueuedAudio(m_nDevice);
    const auto bytes = static_cast<Uint32>(converted.size() * sizeof(std::int16_t));
    return converted.empty() || SDL_QueueAudio(m_nDevice, converted.data(), bytes) == 0;
}

std::size_t CSdlAudioOutput::QueuedBytes() const {
    return m_nDevice != 0 ? SDL_GetQueuedAudioSize(m_nDevice) : 0;
}

#include "platform/sdlaudiooutput.h"

#include <SDL.h>

namespace {
// Ask for CD-rate mono; SDL may give another rate, format or channel count, and every sound
// is converted to whatever the device takes.
constexpr int kWantedFreq = 44100;
constexpr Uint16 kWantedSamples = 512;  // about 12 ms: a new sound starts at once
}  // namespace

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
    want.freq = kWantedFreq;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kWantedSamples;
    SDL_AudioSpec have{};
    m_nDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (m_nDevice == 0) {
        return false;
    }
    m_nFreq = have.freq;
    m_nFormat = have.format;
    m_nChannels = have.channels;
    SDL_PauseAudioDevice(m_nDevice, 0);
    return true;
}

bool CSdlAudioOutput::Convert(const WaveData& wave, std::vector<std::uint8_t>& out) const {
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_U8, 1, static_cast<int>(wave.rate),
                                                 m_nFormat, m_nChannels, m_nFreq);
    if (stream == nullptr) {
        return false;
    }
    bool ok = SDL_AudioStreamPut(stream, wave.samples.data(),
                                 static_cast<int>(wave.samples.size())) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    const int available = ok ? SDL_AudioStreamAvailable(stream) : 0;
    if (available > 0) {
        out.resize(static_cast<std::size_t>(available));
        const int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
        ok = got >= 0;
        out.resize(ok ? static_cast<std::size_t>(got) : 0);
    }
    SDL_FreeAudioStream(stream);
    return ok;
}

bool CSdlAudioOutput::Play(const std::uint8_t* wave, std::size_t size) {
    const std::optional<WaveData> parsed = ParseWave(wave, size);
    std::vector<std::uint8_t> converted;
    if (!parsed || !Open() || !Convert(*parsed, converted)) {
        return false;
    }
    SDL_ClearQueuedAudio(m_nDevice);
    return converted.empty() ||
           SDL_QueueAudio(m_nDevice, converted.data(), static_cast<Uint32>(converted.size())) == 0;
}

std::size_t CSdlAudioOutput::QueuedBytes() const {
    return m_nDevice != 0 ? SDL_GetQueuedAudioSize(m_nDevice) : 0;
}

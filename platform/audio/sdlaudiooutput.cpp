#include "platform/audio/sdlaudiooutput.h"

#include <SDL.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/audio/resample.h"
#include "platform/audio/wavedata.h"

namespace {
// Signed 16-bit samples always; the device may choose its rate and channel count, and every
// sound is converted to them by our own code. SDL itself then never resamples, so it holds
// nothing back: its resampler keeps the last frames of a sound even after a flush.
// About 23 ms at 44.1 kHz: a new sound still starts at once to the ear, and the audio thread
// wakes half as often as with 512.
constexpr Uint16 kWantedSamples = 1024;
constexpr int kAllowedChanges = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE;
}  // namespace

// The timer belongs to the Qt application, which may be gone first at exit.
struct CSdlAudioOutput::IdleTimer {
    QPointer<QTimer> pTimer;
    ~IdleTimer() { delete pTimer; }
};

CSdlAudioOutput::CSdlAudioOutput(int nWantedRate) : m_nWantedRate(nWantedRate) {}

CSdlAudioOutput::~CSdlAudioOutput() {
    m_pIdleTimer.reset();
    Close();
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

void CSdlAudioOutput::Close() {
    if (m_nDevice != 0) {
        SDL_CloseAudioDevice(m_nDevice);
        m_nDevice = 0;
    }
}

void CSdlAudioOutput::CloseWhenIdle() {
    QCoreApplication* pApp = QCoreApplication::instance();
    // The disk driver starts its file over at each open: a capture would keep only the last sound.
    if (pApp == nullptr || SDL_strcmp(SDL_GetCurrentAudioDriver(), "disk") == 0) {
        return;
    }
    if (!m_pIdleTimer) {
        m_pIdleTimer = std::make_unique<IdleTimer>();
        m_pIdleTimer->pTimer = new QTimer(pApp);
        m_pIdleTimer->pTimer->setSingleShot(true);
        // Still playing when the time is up (the device runs late): look again later.
        QObject::connect(m_pIdleTimer->pTimer, &QTimer::timeout,
                         [this] { QueuedBytes() == 0 ? Close() : CloseWhenIdle(); });
    }
    if (m_pIdleTimer->pTimer == nullptr) {
        return;
    }
    const std::uint64_t bytesPerSecond =
        std::uint64_t{m_nFreq} * static_cast<std::uint64_t>(m_nChannels) * sizeof(std::int16_t);
    const std::uint64_t queuedMs =
        QueuedBytes() * 1000 / std::max<std::uint64_t>(1, bytesPerSecond);
    m_pIdleTimer->pTimer->start(static_cast<int>(std::min<std::uint64_t>(queuedMs, 3'600'000)) +
                                kIdleCloseMs);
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
    const bool bQueued =
        converted.empty() || SDL_QueueAudio(m_nDevice, converted.data(), bytes) == 0;
    CloseWhenIdle();
    return bQueued;
}

std::size_t CSdlAudioOutput::QueuedBytes() const {
    return m_nDevice != 0 ? SDL_GetQueuedAudioSize(m_nDevice) : 0;
}

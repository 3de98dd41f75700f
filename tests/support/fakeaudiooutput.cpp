/*
 * Installs itself as the audio output and copies each accepted buffer, refusing every play while
 * m_bRefuse is set.
 */
#include "support/fakeaudiooutput.h"

FakeAudioOutput::FakeAudioOutput() {
    SetAudioOutput(this);
}

FakeAudioOutput::~FakeAudioOutput() {
    SetAudioOutput(nullptr);
}

bool FakeAudioOutput::Play(const std::uint8_t* wave, std::size_t size) {
    if (m_bRefuse) {
        return false;
    }
    m_played.emplace_back(wave, wave + size);
    return true;
}

#include "platform/audio/audio.h"

#include "platform/audio/sdlaudiooutput.h"

namespace {
IAudioOutput* g_pInstalled = nullptr;
}

IAudioOutput& GetAudioOutput() {
    if (g_pInstalled != nullptr) {
        return *g_pInstalled;
    }
    // Made on first use and destroyed at exit, which closes the device cleanly.
    static CSdlAudioOutput sdl;
    return sdl;
}

void SetAudioOutput(IAudioOutput* output) {
    g_pInstalled = output;
}

#include "playsound.h"

#include <QFile>

#include <chrono>
#include <cstdio>
#include <thread>

#include "embedded.h"
#include "platform/audio/sdlaudiooutput.h"

namespace {
constexpr std::chrono::milliseconds kPoll(5);
// After the queue runs dry the device still holds a buffer or two; let them reach the speaker
// (or the disk driver's file) before the device closes.
constexpr std::chrono::milliseconds kDrain(250);
}  // namespace

bool PlaySound(int id, int rate) {
    QFile file(embedded::Path("wave", id, "wav"));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "munchy-resources: no sound %d\n", id);
        return false;
    }
    const QByteArray wave = file.readAll();
    CSdlAudioOutput output(rate);
    if (!output.Play(reinterpret_cast<const std::uint8_t*>(wave.constData()),
                     static_cast<std::size_t>(wave.size()))) {
        std::fprintf(stderr, "munchy-resources: cannot play sound %d\n", id);
        return false;
    }
    while (output.QueuedBytes() > 0) {
        std::this_thread::sleep_for(kPoll);
    }
    std::this_thread::sleep_for(kDrain);
    return true;
}

#include "sound/soundplayer.h"

#include <array>
#include <cstdint>
#include <span>

#include "equations/random.h"
#include "platform/audio.h"
#include "platform/dialog.h"
#include "platform/resources.h"

CSoundPlayer g_soundPlayer;
int g_bSoundOn = 1;

namespace {
constexpr int kPondPool = 0;
constexpr int kCatchPool = 1;
constexpr int kFallbackResource = 225;

// The WAVE resource of each sound id; ids 0 and 1 are pools and have none.
constexpr std::array<int, 35> kResourceOfSound = {
    0,   0,   200, 191, 192, 193, 194, 195, 196, 197, 198, 199, 190, 224, 225, 216, 217, 218,
    219, 220, 221, 222, 331, 226, 227, 215, 213, 214, 323, 327, 328, 329, 330, 332, 212,
};

int PickFromPool(int nSound) {
    if (nSound == kPondPool) {
        return g_random.Next(2, 14);
    }
    if (nSound == kCatchPool) {
        return g_random.Next(15, 20);
    }
    return nSound;
}

int ResourceOfSound(int nSound) {
    if (nSound < 2 || nSound >= static_cast<int>(kResourceOfSound.size())) {
        return kFallbackResource;
    }
    return kResourceOfSound[static_cast<std::size_t>(nSound)];
}
}  // namespace

void CSoundPlayer::Play(int nSound) {
    if (g_bSoundOn == 0) {
        return;
    }
    const HRSRC resource = FindResource(ResourceOfSound(PickFromPool(nSound)), "WAVE");
    if (resource.IsNull()) {
        AfxMessageBox("Can't find resource");
        return;
    }
    const HGLOBAL handle = LoadResource(resource);
    if (handle.IsNull()) {
        AfxMessageBox("Can't load resource");
        return;
    }
    const std::span<const std::uint8_t> wave = LockResource(handle);
    if (!GetAudioOutput().Play(wave.data(), wave.size())) {
        AfxMessageBox("Can't play sound");
    }
}

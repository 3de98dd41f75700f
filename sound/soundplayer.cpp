/*
 * Plays a sound by id. A pool id is first replaced by a random id from its range. The id is then
 * mapped through a table to a WAVE resource, with one fixed fallback for ids the table cannot
 * serve. The bytes are found, loaded, locked and handed to the audio output, and a message box
 * stops the attempt at the first step that fails.
 */
#include "sound/soundplayer.h"

#include <array>
#include <cstdint>
#include <span>

#include "equations/random.h"
#include "platform/audio/audio.h"
#include "platform/audio/resources.h"
#include "platform/services/dialog.h"
#include "platform/services/resourceids.h"
#include "platform/translation/translation.h"
#include "sound/soundids.h"

CSoundPlayer g_soundPlayer;
// Play only tests for 0, so any nonzero value counts as on.
int g_bSoundOn = 1;

namespace {
constexpr int kFallbackResource = kWavePeeper;

// The WAVE resource of each sound id; the two pools have none of their own.
constexpr std::array<int, 35> kResourceOfSound = {
    0,  // kSoundPond
    0,  // kSoundCatch
    // the pond sounds, kSoundFirstPond to kSoundLastPond
    kWaveGloop, kWavePlop, kWaveCricket, kWaveDroplet, kWaveTreeFrog, kWaveBirdChirp, kWaveBubbles,
    kWaveRipple, kWaveFieldCricket, kWaveDrip, kWaveBullfrog, kWaveTweet, kWavePeeper,
    // the catch sounds, kSoundFirstCatch to kSoundLastCatch
    kWaveDoubleGulp, kWaveMunchMunch, kWaveChomp, kWaveSlurp, kWaveGulp, kWaveNomNom,
    kWaveWrongBuzz,      // kSoundWrongBug
    kWaveLevelComplete,  // kSoundLevelDone
    kWaveBlip,           // kSoundBlip
    kWaveBonusGone,      // kSoundBonusGone
    kWaveSparkle,        // kSoundSparkle
    kWaveChime,          // kSoundChime
    kWaveHarpRun,        // kSoundHarpRun
    kWavePromotion,      // kSoundPromoted
    kWaveFrogSelect,     // kSoundFrogSelected
    kWaveDemotion,       // kSoundDemoted
    kWaveHighScore,      // kSoundHighScore
    kWaveNearMiss,       // kSoundJustMissed
    kWaveGameOver,       // kSoundGameOver
    kWaveWhoosh,         // kSoundEscape
};

// Id 0 becomes a g_random draw between 2 and 14, and id 1 a draw between 15 and 20; every other id
// passes through unchanged.
int PickFromPool(int nSound) {
    if (nSound == kSoundPond) {
        return g_random.Next(kSoundFirstPond, kSoundLastPond);
    }
    if (nSound == kSoundCatch) {
        return g_random.Next(kSoundFirstCatch, kSoundLastCatch);
    }
    return nSound;
}

int ResourceOfSound(int nSound) {
    // Ids below kSoundFirstPond (the pool ids and negatives) and ids 35 or above get the fallback,
    // so the table is never indexed out of range.
    if (nSound < kSoundFirstPond || nSound >= static_cast<int>(kResourceOfSound.size())) {
        return kFallbackResource;
    }
    return kResourceOfSound[static_cast<std::size_t>(nSound)];
}
}  // namespace

void CSoundPlayer::Play(int nSound) {
    // This return comes before PickFromPool, so while sound is off no pool draw advances g_random.
    if (g_bSoundOn == 0) {
        return;
    }
    const HRSRC resource = FindResource(ResourceOfSound(PickFromPool(nSound)), "WAVE");
    if (resource.IsNull()) {
        AfxMessageBox(MUNCHY_TR("Sounds", "Can't find resource"));
        return;
    }
    const HGLOBAL handle = LoadResource(resource);
    if (handle.IsNull()) {
        AfxMessageBox(MUNCHY_TR("Sounds", "Can't load resource"));
        return;
    }
    const std::span<const std::uint8_t> wave = LockResource(handle);
    // The locked bytes go to the output as they stand; a false return gives the third message box.
    if (!GetAudioOutput().Play(wave.data(), wave.size())) {
        AfxMessageBox(MUNCHY_TR("Sounds", "Can't play sound"));
    }
}

/*
 * Lists every WAVE resource with the exact file size it must have and its rate. Synthesise sizes a
 * blank Sound from that file size and lets the entry's function fill and finish it, so a sound's
 * length comes from this table, not from its generator.
 */
#include "soundtable.h"

#include <cstddef>

#include "platform/services/resourceids.h"

#include "catchsounds.h"
#include "cuesounds.h"
#include "jingles.h"
#include "pondsounds.h"

namespace {
// Cues run at 22253 Hz and music at 44100 Hz; HarpRun alone uses 22254.
constexpr int kCue = 22253;
constexpr int kMusic = 44100;

constexpr WaveEntry kWaves[] = {
    {kWaveBullfrog, 5313, kCue, MakeBullfrog},
    {kWavePlop, 2748, kCue, MakePlop},
    {kWaveCricket, 1588, kCue, MakeCricket},
    {kWaveDroplet, 1324, kCue, MakeDroplet},
    {kWaveTreeFrog, 2572, kCue, MakeTreeFrog},
    {kWaveBirdChirp, 1476, kCue, MakeBirdChirp},
    {kWaveBubbles, 1388, kCue, MakeBubbles},
    {kWaveRipple, 2172, kCue, MakeRipple},
    {kWaveFieldCricket, 1748, kCue, MakeFieldCricket},
    {kWaveDrip, 1412, kCue, MakeDrip},
    {kWaveGloop, 2380, kCue, MakeGloop},
    {kWaveWhoosh, 2220, kCue, MakeWhoosh},
    {kWaveChime, 4858, kCue, MakeChime},
    {kWaveHarpRun, 7617, kCue + 1, MakeHarpRun},
    {kWaveSparkle, 9752, kCue, MakeSparkle},
    {kWaveDoubleGulp, 5180, kCue, MakeDoubleGulp},
    {kWaveMunchMunch, 4440, kCue, MakeMunchMunch},
    {kWaveChomp, 3388, kCue, MakeChomp},
    {kWaveSlurp, 3110, kCue, MakeSlurp},
    {kWaveGulp, 2998, kCue, MakeGulp},
    {kWaveNomNom, 3220, kCue, MakeNomNom},
    {kWaveWrongBuzz, 1708, kCue, MakeWrongBuzz},
    {kWaveTweet, 1524, kCue, MakeTweet},
    {kWavePeeper, 1620, kCue, MakePeeper},
    {kWaveBlip, 2373, kCue, MakeBlip},
    {kWaveBonusGone, 9558, kCue, MakeBonusGone},
    {kWavePromotion, 47067, kMusic, MakePromotion},
    {kWaveFrogSelect, 23031, kMusic, MakeFrogSelect},
    {kWaveDemotion, 87041, kMusic, MakeDemotion},
    {kWaveHighScore, 81548, kMusic, MakeHighScore},
    {kWaveNearMiss, 51612, kMusic, MakeNearMiss},
    {kWaveLevelComplete, 64467, kMusic, MakeLevelComplete},
    {kWaveGameOver, 105605, kMusic, MakeGameOver},
};

// Matches the 44-byte header MakeWaveFile writes, so bytes - 44 samples yield a file of exactly
// entry.bytes.
constexpr int kHeaderBytes = 44;
}  // namespace

std::span<const WaveEntry> WaveTable() {
    return kWaves;
}

Sound Synthesise(const WaveEntry& entry) {
    // E.g. Bullfrog: 5313 - 44 = 5269 samples, about 0.237 s at 22253 Hz.
    Sound sound(entry.rate, static_cast<std::size_t>(entry.bytes - kHeaderBytes));
    entry.make(sound);
    return sound;
}

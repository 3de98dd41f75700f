#include "soundtable.h"

#include <cstddef>

#include "catchsounds.h"
#include "cuesounds.h"
#include "jingles.h"
#include "pondsounds.h"

namespace {
constexpr int kCue = 22253;
constexpr int kMusic = 44100;

constexpr WaveEntry kWaves[] = {
    {190, 5313, kCue, MakeBullfrog},     {191, 2748, kCue, MakePlop},
    {192, 1588, kCue, MakeCricket},      {193, 1324, kCue, MakeDroplet},
    {194, 2572, kCue, MakeTreeFrog},     {195, 1476, kCue, MakeBirdChirp},
    {196, 1388, kCue, MakeBubbles},      {197, 2172, kCue, MakeRipple},
    {198, 1748, kCue, MakeFieldCricket}, {199, 1412, kCue, MakeDrip},
    {200, 2380, kCue, MakeGloop},        {212, 2220, kCue, MakeWhoosh},
    {213, 4858, kCue, MakeChime},        {214, 7617, kCue + 1, MakeHarpRun},
    {215, 9752, kCue, MakeSparkle},      {216, 5180, kCue, MakeDoubleGulp},
    {217, 4440, kCue, MakeMunchMunch},   {218, 3388, kCue, MakeChomp},
    {219, 3110, kCue, MakeSlurp},        {220, 2998, kCue, MakeGulp},
    {221, 3220, kCue, MakeNomNom},       {222, 1708, kCue, MakeWrongBuzz},
    {224, 1524, kCue, MakeTweet},        {225, 1620, kCue, MakePeeper},
    {226, 2373, kCue, MakeBlip},         {227, 9558, kCue, MakeBonusGone},
    {323, 47067, kMusic, MakePromotion}, {327, 23031, kMusic, MakeFrogSelect},
    {328, 87041, kMusic, MakeDemotion},  {329, 81548, kMusic, MakeHighScore},
    {330, 51612, kMusic, MakeNearMiss},  {331, 64467, kMusic, MakeLevelComplete},
    {332, 105605, kMusic, MakeGameOver},
};

constexpr int kHeaderBytes = 44;
}  // namespace

std::span<const WaveEntry> WaveTable() {
    return kWaves;
}

Sound Synthesise(const WaveEntry& entry) {
    Sound sound(entry.rate, static_cast<std::size_t>(entry.bytes - kHeaderBytes));
    entry.make(sound);
    return sound;
}

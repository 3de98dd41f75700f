#pragma once

// The game's sound ids, as callers ask CSoundPlayer::Play for them. Two ids are pools: Play
// picks one of the pond sounds (ids 2 to 14) or one of the catch sounds (15 to 20) at random.
// Ids 23 and 25 to 27 have sounds but no caller in the game.
inline constexpr int kSoundPond = 0;
inline constexpr int kSoundCatch = 1;
inline constexpr int kSoundFirstPond = 2;
inline constexpr int kSoundLastPond = 14;
inline constexpr int kSoundFirstCatch = 15;
inline constexpr int kSoundLastCatch = 20;
inline constexpr int kSoundWrongBug = 21;
inline constexpr int kSoundLevelDone = 22;
inline constexpr int kSoundBlip = 23;
inline constexpr int kSoundBonusGone = 24;
inline constexpr int kSoundSparkle = 25;
inline constexpr int kSoundChime = 26;
inline constexpr int kSoundHarpRun = 27;
inline constexpr int kSoundPromoted = 28;
inline constexpr int kSoundFrogSelected = 29;
inline constexpr int kSoundDemoted = 30;
inline constexpr int kSoundHighScore = 31;
inline constexpr int kSoundJustMissed = 32;
inline constexpr int kSoundGameOver = 33;
inline constexpr int kSoundEscape = 34;

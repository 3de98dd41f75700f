/*
 * Names each picture as a run of consecutive ids and each sound as one id. It gathers them into
 * kAllPictures and kAllWaves for code that must cover every resource. Both lists run in ascending
 * id order. No two picture runs share an id, and no sound id falls inside a picture run.
 */
#pragma once

// The ids of every picture and sound compiled into the program, and the one list of them: the
// generators draw and synthesise exactly these, and the build derives its resource list from
// kAllPictures and kAllWaves. A new resource gets its name here first.

// Pictures of consecutive ids, one a frame of an animation.
struct PictureRun {
    // The id of frame 0; the run covers first to first + frames - 1.
    int first;
    int frames;

    // n counts from 0 and is not checked against frames: kDiduPictures.Frame(5) is 186, its last
    // frame, while Frame(6) gives 187, outside the run.
    constexpr int Frame(int n) const { return first + n; }
};

inline constexpr PictureRun kPondPicture{143, 1};
inline constexpr PictureRun kDiduPictures{181, 6};  // a sitting frog: breathing, blinking
inline constexpr PictureRun kRightMarkPicture{228, 1};
inline constexpr PictureRun kWrongMarkPicture{229, 1};
inline constexpr PictureRun kBonusBallPicture{230, 1};
// Ends where the next run begins: 235 + 5 = 240, the first id of kSwimmingTadpolePictures.
inline constexpr PictureRun kTadpolePictures{235, 5};
inline constexpr PictureRun kSwimmingTadpolePictures{240, 20};  // the level screens' tadpole
inline constexpr PictureRun kMosquitoPictures{266, 4};
inline constexpr PictureRun kDragonflyPictures{270, 4};
inline constexpr PictureRun kFlyPictures{274, 4};
inline constexpr PictureRun kFireflyPictures{278, 4};
inline constexpr PictureRun kBeePictures{286, 4};
inline constexpr PictureRun kMothPictures{302, 4};
inline constexpr PictureRun kBeetlePictures{306, 4};
inline constexpr PictureRun kButterflyPictures{310, 4};
inline constexpr PictureRun kGrasshopperPictures{314, 4};
inline constexpr PictureRun kLadybirdPictures{318, 4};
inline constexpr PictureRun kLeapingFrogPictures{334, 9};

// Eighteen runs holding 84 ids in all. A run named above but left out of this list is absent from
// the build's resource list.
inline constexpr PictureRun kAllPictures[] = {
    kPondPicture,       kDiduPictures,        kRightMarkPicture,        kWrongMarkPicture,
    kBonusBallPicture,  kTadpolePictures,     kSwimmingTadpolePictures, kMosquitoPictures,
    kDragonflyPictures, kFlyPictures,         kFireflyPictures,         kBeePictures,
    kMothPictures,      kBeetlePictures,      kButterflyPictures,       kGrasshopperPictures,
    kLadybirdPictures,  kLeapingFrogPictures,
};

// WAVE resources, named for what they sound like.
inline constexpr int kWaveBullfrog = 190;
// Wave ids are numbered by hand and skip some numbers, so a new one needs a free id and its own
// entry in kAllWaves.
inline constexpr int kWavePlop = 191;
inline constexpr int kWaveCricket = 192;
inline constexpr int kWaveDroplet = 193;
inline constexpr int kWaveTreeFrog = 194;
inline constexpr int kWaveBirdChirp = 195;
inline constexpr int kWaveBubbles = 196;
inline constexpr int kWaveRipple = 197;
inline constexpr int kWaveFieldCricket = 198;
inline constexpr int kWaveDrip = 199;
inline constexpr int kWaveGloop = 200;
inline constexpr int kWaveWhoosh = 212;
inline constexpr int kWaveChime = 213;
inline constexpr int kWaveHarpRun = 214;
inline constexpr int kWaveSparkle = 215;
inline constexpr int kWaveDoubleGulp = 216;
inline constexpr int kWaveMunchMunch = 217;
inline constexpr int kWaveChomp = 218;
inline constexpr int kWaveSlurp = 219;
inline constexpr int kWaveGulp = 220;
inline constexpr int kWaveNomNom = 221;
inline constexpr int kWaveWrongBuzz = 222;
inline constexpr int kWaveTweet = 224;
inline constexpr int kWavePeeper = 225;
inline constexpr int kWaveBlip = 226;
inline constexpr int kWaveBonusGone = 227;
inline constexpr int kWavePromotion = 323;
inline constexpr int kWaveFrogSelect = 327;
inline constexpr int kWaveDemotion = 328;
inline constexpr int kWaveHighScore = 329;
inline constexpr int kWaveNearMiss = 330;
inline constexpr int kWaveLevelComplete = 331;
inline constexpr int kWaveGameOver = 332;

// Thirty-three ids, one for each kWave constant above, in the same order.
inline constexpr int kAllWaves[] = {
    kWaveBullfrog,   kWavePlop,          kWaveCricket,    kWaveDroplet,      kWaveTreeFrog,
    kWaveBirdChirp,  kWaveBubbles,       kWaveRipple,     kWaveFieldCricket, kWaveDrip,
    kWaveGloop,      kWaveWhoosh,        kWaveChime,      kWaveHarpRun,      kWaveSparkle,
    kWaveDoubleGulp, kWaveMunchMunch,    kWaveChomp,      kWaveSlurp,        kWaveGulp,
    kWaveNomNom,     kWaveWrongBuzz,     kWaveTweet,      kWavePeeper,       kWaveBlip,
    kWaveBonusGone,  kWavePromotion,     kWaveFrogSelect, kWaveDemotion,     kWaveHighScore,
    kWaveNearMiss,   kWaveLevelComplete, kWaveGameOver,
};

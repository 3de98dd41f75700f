/*
 * Builds the six music cues by note table. Each Make function holds a fixed constexpr array of
 * notes and hands it to PlayAll, which voices every row through PlayNote into the caller's Sound
 * and then finishes the whole mix once. The Sound arrives already sized by Synthesise from its
 * wave-table entry, so a jingle's length is set by that entry, not by its notes.
 */
#include "jingles.h"

#include <span>

#include "instruments.h"

namespace {
// Higher than the pond sounds' peaks of 0.4 to 0.55; Finish scales each jingle's loudest sample to
// exactly this.
constexpr float kMusicPeak = 0.8f;

// Every note is added before Finish runs, because Finish scales by the loudest sample of the whole
// mix; finishing any earlier would normalise only part of the jingle.
void PlayAll(Sound& sound, std::span<const Note> notes) {
    for (const Note& note : notes) {
        PlayNote(sound, note);
    }
    // A 0.005 s fade instead of Finish's 0.004 s default; at 44100 Hz that tapers about 220
    // samples at each end.
    sound.Finish(kMusicPeak, 0.005f);
}

// Aliases so the note tables can name a voice without the Voice:: prefix.
constexpr Voice kHorn = Voice::kHorn;
constexpr Voice kMallet = Voice::kMallet;
constexpr Voice kPluck = Voice::kPluck;
}  // namespace

// Its wave-table entry gives 47067 - 44 = 47023 samples, about 1.07 s at 44100 Hz; horn and mallet
// rows only.
void MakePromotion(Sound& sound) {
    constexpr Note kNotes[] = {
        {0.0f, 0.11f, 67, 0.6f, kHorn},  {0.1f, 0.11f, 72, 0.6f, kHorn},
        {0.2f, 0.11f, 76, 0.6f, kHorn},  {0.3f, 0.74f, 79, 0.6f, kHorn},
        {0.3f, 0.74f, 60, 0.3f, kHorn},  {0.3f, 0.74f, 64, 0.3f, kHorn},
        {0.3f, 0.7f, 84, 0.4f, kMallet}, {0.42f, 0.6f, 91, 0.3f, kMallet},
    };
    PlayAll(sound, kNotes);
}

// Sized to 87041 - 44 = 86997 samples, about 1.97 s at 44100 Hz; horn and mallet rows.
void MakeDemotion(Sound& sound) {
    constexpr Note kNotes[] = {
        {0.0f, 0.32f, 67, 0.6f, kHorn},   {0.3f, 0.32f, 65, 0.6f, kHorn},
        {0.6f, 0.32f, 63, 0.6f, kHorn},   {0.9f, 0.32f, 62, 0.6f, kHorn},
        {1.2f, 0.75f, 60, 0.6f, kHorn},   {1.2f, 0.75f, 48, 0.3f, kHorn},
        {1.2f, 0.75f, 51, 0.2f, kHorn},   {1.2f, 0.75f, 55, 0.2f, kHorn},
        {0.0f, 0.28f, 79, 0.2f, kMallet}, {0.3f, 0.28f, 77, 0.2f, kMallet},
        {0.6f, 0.28f, 75, 0.2f, kMallet}, {0.9f, 0.28f, 74, 0.2f, kMallet},
    };
    PlayAll(sound, kNotes);
}

// Sized to 81504 samples, about 1.85 s; the only jingle using all three voices.
void MakeHighScore(Sound& sound) {
    constexpr Note kNotes[] = {
        {0.0f, 0.2f, 72, 0.6f, kMallet},   {0.12f, 0.2f, 76, 0.6f, kMallet},
        {0.24f, 0.2f, 79, 0.6f, kMallet},  {0.36f, 0.3f, 84, 0.6f, kMallet},
        {0.6f, 0.2f, 81, 0.6f, kMallet},   {0.72f, 0.2f, 79, 0.6f, kMallet},
        {0.84f, 0.2f, 84, 0.6f, kMallet},  {1.0f, 0.82f, 60, 0.45f, kPluck},
        {1.04f, 0.78f, 64, 0.45f, kPluck}, {1.08f, 0.74f, 67, 0.45f, kPluck},
        {1.12f, 0.7f, 72, 0.45f, kPluck},  {1.0f, 0.82f, 72, 0.3f, kHorn},
        {1.0f, 0.82f, 76, 0.3f, kHorn},    {1.0f, 0.8f, 88, 0.5f, kMallet},
    };
    PlayAll(sound, kNotes);
}

// Sized to 51568 samples, about 1.17 s; pluck and horn rows.
void MakeNearMiss(Sound& sound) {
    constexpr Note kNotes[] = {
        {0.0f, 0.3f, 72, 0.6f, kPluck},  {0.15f, 0.3f, 76, 0.6f, kPluck},
        {0.3f, 0.35f, 79, 0.6f, kPluck}, {0.55f, 0.3f, 77, 0.6f, kPluck},
        {0.7f, 0.46f, 76, 0.6f, kPluck}, {0.7f, 0.46f, 60, 0.2f, kHorn},
        {0.7f, 0.46f, 67, 0.2f, kHorn},
    };
    PlayAll(sound, kNotes);
}

// Sized to 64423 samples, about 1.46 s; horn and mallet rows.
void MakeLevelComplete(Sound& sound) {
    constexpr Note kNotes[] = {
        {0.0f, 0.08f, 67, 0.6f, kHorn},    {0.09f, 0.08f, 67, 0.6f, kHorn},
        {0.18f, 0.08f, 67, 0.6f, kHorn},   {0.28f, 0.22f, 72, 0.6f, kHorn},
        {0.52f, 0.1f, 76, 0.6f, kHorn},    {0.64f, 0.1f, 79, 0.6f, kHorn},
        {0.76f, 0.68f, 84, 0.5f, kHorn},   {0.76f, 0.68f, 72, 0.3f, kHorn},
        {0.76f, 0.68f, 76, 0.3f, kHorn},   {0.76f, 0.68f, 79, 0.3f, kHorn},
        {0.76f, 0.6f, 84, 0.3f, kMallet},  {0.86f, 0.5f, 88, 0.3f, kMallet},
        {0.96f, 0.45f, 91, 0.3f, kMallet}, {1.06f, 0.4f, 96, 0.3f, kMallet},
    };
    PlayAll(sound, kNotes);
}

// Sized to 105561 samples, about 2.39 s, the longest jingle; all three voices.
void MakeGameOver(Sound& sound) {
    constexpr Note kNotes[] = {
        {0.0f, 0.15f, 67, 0.6f, kHorn},   {0.16f, 0.15f, 72, 0.6f, kHorn},
        {0.32f, 0.15f, 76, 0.6f, kHorn},  {0.48f, 0.3f, 79, 0.6f, kHorn},
        {0.8f, 0.15f, 76, 0.6f, kHorn},   {0.96f, 0.15f, 79, 0.6f, kHorn},
        {1.12f, 1.24f, 84, 0.55f, kHorn}, {1.12f, 1.24f, 60, 0.25f, kHorn},
        {1.12f, 1.24f, 64, 0.25f, kHorn}, {1.12f, 1.24f, 67, 0.25f, kHorn},
        {1.12f, 1.24f, 72, 0.25f, kHorn}, {1.12f, 1.2f, 48, 0.5f, kPluck},
        {1.12f, 0.9f, 84, 0.3f, kMallet}, {1.22f, 0.9f, 88, 0.3f, kMallet},
        {1.32f, 0.9f, 91, 0.3f, kMallet}, {1.42f, 0.9f, 96, 0.3f, kMallet},
    };
    PlayAll(sound, kNotes);
}

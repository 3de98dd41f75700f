#pragma once

// Plays game sounds by id from the WAVE resources of the program.
class CSoundPlayer {
public:
    virtual ~CSoundPlayer() = default;

    // Does nothing while g_bSoundOn is 0. Id 0 picks a pond sound and id 1 a catch sound at
    // random; a failure shows one of three message boxes and the game goes on.
    void Play(int nSound);
};

extern CSoundPlayer g_soundPlayer;
extern int g_bSoundOn;

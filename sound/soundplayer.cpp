#include "sound/soundplayer.h"

CSoundPlayer g_soundPlayer;
int g_bSoundOn = 1;

void CSoundPlayer::Play(int) {}

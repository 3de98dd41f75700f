#pragma once

#include <cstdint>

#include "graphics/sprite.h"
#include "sound/soundplayer.h"
#include "support/randomstate.h"
#include "support/scopedvalue.h"

// The game's own globals for one test: the random state as seeded, sounds on and no escaped
// bugs to start with; whatever the test changes is put back when the guard goes. For test
// programs that link the graphics layer.
class GameGlobalsGuard : public RandomStateGuard {
public:
    GameGlobalsGuard() = default;
    explicit GameGlobalsGuard(std::uint32_t nSeed) : RandomStateGuard(nSeed) {}

private:
    ScopedValue<int> m_sound{g_bSoundOn, 1};
    ScopedValue<int> m_escapes{g_nEscapes, 0};
};

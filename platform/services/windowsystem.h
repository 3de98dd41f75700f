#pragma once

#include <functional>

// While a level screen holds the game, its waits call PumpWindowSystem on every pass so that the
// window system's own traffic (expose, a close request) still gets through. The pump must run
// no game input and no game timer. It answers whether the game may go on: false once the player
// has asked to close the program, and from then on, so that every wait ends at its next pass and
// the close takes effect at once. The application installs it; without one it does nothing and
// answers true.
using WindowSystemPump = std::function<bool()>;
void SetWindowSystemPump(WindowSystemPump pump);
bool PumpWindowSystem();

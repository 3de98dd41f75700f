#pragma once

#include <functional>

// While a level screen holds the game, its waits call PumpWindowSystem on every pass so that the
// window system's own traffic (expose, a close request) still gets through. The pump must run
// no game input and no game timer. The application installs it; without one it does nothing.
using WindowSystemPump = std::function<void()>;
void SetWindowSystemPump(WindowSystemPump pump);
void PumpWindowSystem();

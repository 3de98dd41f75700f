#pragma once

#include <cstdint>
#include <functional>

// The pauses of the level end and the level screens, in whole seconds of the program's clock
// (CTime). A wait of N seconds starts at the second the clock reads and is over once the clock
// reads at least N seconds later, so it lasts between N - 1 and N seconds. Every pass of a wait
// lets the window system's own traffic through (PumpWindowSystem) and runs nothing of the game;
// a wait ends at once when the pump says the program is closing. A clock that steps back takes
// the start back with it, so a wait never hangs on it.
class CClockWait {
public:
    explicit CClockWait(int nSeconds);

    // Reads the clock once.
    bool IsOver();
    // Passes the rest of the wait, pausing briefly on every pass.
    void Finish();

private:
    std::int64_t m_nStart;
    int m_nSeconds;
};

void WaitClockSeconds(int nSeconds);

// The most drawing passes a count reports: a float counter stops growing there, and every
// product the level end makes with a count stays far inside the int range.
inline constexpr int kMaxDrawingPasses = 1 << 24;

// Calls drawOnce on every pass of a wait of nSeconds, drawing before it first looks at the
// clock; returns the passes made, 1 to kMaxDrawingPasses.
int CountDrawingPasses(int nSeconds, const std::function<void()>& drawOnce);

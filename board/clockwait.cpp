/*
 * Implements whole-second waits. Each wait remembers the clock's second when built, and IsOver
 * compares later readings with it. Finish and CountDrawingPasses keep pumping the window system
 * until the wait is over or the pump reports closing.
 */
#include "board/clockwait.h"

#include "platform/services/clock.h"
#include "platform/services/windowsystem.h"

namespace {

std::int64_t Now() {
    return CTime::GetCurrentTime().GetTime();
}

}  // namespace

CClockWait::CClockWait(int nSeconds) : m_nStart(Now()), m_nSeconds(nSeconds) {}

bool CClockWait::IsOver() {
    const std::int64_t nNow = Now();
    if (nNow < m_nStart) {
        m_nStart = nNow;
    }
    return nNow - m_nStart >= m_nSeconds;
}

void CClockWait::Finish() {
    while (!IsOver() && PumpWindowSystem()) {
        PauseBriefly();
    }
}

void WaitClockSeconds(int nSeconds) {
    CClockWait(nSeconds).Finish();
}

int CountDrawingPasses(int nSeconds, const std::function<void()>& drawOnce) {
    CClockWait wait(nSeconds);
    int nPasses = 0;
    bool bGoOn = true;
    // A do-while, so even a zero-second wait draws once.
    do {
        drawOnce();
        bGoOn = PumpWindowSystem();
        // The count stops at kMaxDrawingPasses while the wait still runs to its end.
        if (nPasses < kMaxDrawingPasses) {
            ++nPasses;
        }
    } while (bGoOn && !wait.IsOver());
    return nPasses;
}

// The pump of the level screens: the window system's traffic goes through, held timers wait.
#include "app/shell/windowsystempump.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimerEvent>

#include "platform/services/windowsystem.h"

namespace {

// Counts the timer events it is sent, so a test can tell whether its timers got through.
class TimerCounter : public QObject {
public:
    int m_nEvents = 0;

protected:
    void timerEvent(QTimerEvent*) override { ++m_nEvents; }
};

TEST(WindowSystemPumpTest, HeldTimersWaitUntilTheLevelScreenReturns) {
    TimerCounter held;
    TimerCounter free;
    // Zero-interval timers fire on every pass of the event loop, so one pass shows which objects'
    // timers were delivered.
    const int heldTimer = held.startTimer(0);
    const int freeTimer = free.startTimer(0);
    {
        CWindowSystemPump pump;
        pump.Hold(&held);
        int nPasses = 0;
        pump.SetObserver([&] { ++nPasses; });
        // One pass runs the observer once, delivers the free timer and keeps the held one back.
        PumpWindowSystem();
        EXPECT_EQ(nPasses, 1);
        EXPECT_EQ(held.m_nEvents, 0);
        EXPECT_GT(free.m_nEvents, 0);
    }
    PumpWindowSystem();  // uninstalled: does nothing
    EXPECT_EQ(held.m_nEvents, 0);
    // Once the pump is gone, a plain event-loop pass delivers the held timer.
    QCoreApplication::processEvents();
    EXPECT_GT(held.m_nEvents, 0);
    held.killTimer(heldTimer);
    free.killTimer(freeTimer);
}

}  // namespace

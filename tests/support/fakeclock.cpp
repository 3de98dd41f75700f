#include "support/fakeclock.h"

#include "platform/clock.h"

FakeClock::FakeClock(std::int64_t start, std::int64_t autoStep)
    : m_now(start), m_autoStep(autoStep) {
    SetClockSource([this] {
        ++m_nReadings;
        const std::int64_t now = m_now;
        m_now += m_autoStep;
        return now;
    });
}

FakeClock::~FakeClock() {
    SetClockSource({});
}

/*
 * Installs a clock callback that returns the current time, then counts the reading and moves time
 * on.
 */
#include "support/fakeclock.h"

#include <algorithm>

#include "platform/services/clock.h"

FakeClock::FakeClock(std::int64_t start, std::int64_t autoStep, int readingsPerStep)
    : m_now(start), m_autoStep(autoStep), m_nReadingsPerStep(std::max(readingsPerStep, 1)) {
    SetClockSource([this] {
        const std::int64_t now = m_now;
        if (++m_nReadings % m_nReadingsPerStep == 0) {
            m_now += m_autoStep;
        }
        return now;
    });
}

FakeClock::~FakeClock() {
    SetClockSource({});
}

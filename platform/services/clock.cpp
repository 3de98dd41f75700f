/*
 * Gives CTime the current second from an installed clock source, or from the system time when none
 * is installed, and splits a time into its local hour, minute and second.
 */
#include "platform/services/clock.h"

#include <chrono>
#include <ctime>
#include <thread>
#include <utility>

namespace {

ClockSource& Source() {
    static ClockSource source;
    return source;
}

std::tm LocalTime(std::int64_t seconds) {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // localtime_r fills the caller's tm, so calls from different threads never share the C
    // library's static result.
    localtime_r(&t, &local);
    return local;
}

}  // namespace

CTime CTime::GetCurrentTime() {
    const ClockSource& source = Source();
    return CTime(source ? source() : static_cast<std::int64_t>(std::time(nullptr)));
}

int CTime::GetHour() const {
    return LocalTime(m_time).tm_hour;
}

int CTime::GetMinute() const {
    return LocalTime(m_time).tm_min;
}

int CTime::GetSecond() const {
    return LocalTime(m_time).tm_sec;
}

void SetClockSource(ClockSource source) {
    Source() = std::move(source);
}

void PauseBriefly() {
    if (!Source()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

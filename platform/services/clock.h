#pragma once

#include <cstdint>
#include <functional>

// Whole calendar seconds, read from the program's clock. Tests replace the clock so that
// waits on the calendar pass at once and the game replays the same way every run.
class CTime {
public:
    CTime() = default;
    explicit CTime(std::int64_t seconds) : m_time(seconds) {}

    static CTime GetCurrentTime();

    std::int64_t GetTime() const { return m_time; }
    // Fields of the local time.
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;

private:
    std::int64_t m_time = 0;
};

// Seconds since 1970 in UTC. An empty function restores the system clock.
using ClockSource = std::function<std::int64_t()>;
void SetClockSource(ClockSource source);

// Lets a short step of the clock's time pass: about 10 ms of real time with the system clock.
// With a replaced clock it returns at once, since real time does not move that clock.
void PauseBriefly();

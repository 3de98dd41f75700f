#pragma once

#include <cstdint>

// Replaces the program's clock while alive: time stands still unless a test advances it, or
// moves on by `autoStep` seconds after every `readingsPerStep` readings (a wait on the clock
// then makes exactly that many passes to the second).
class FakeClock {
public:
    explicit FakeClock(std::int64_t start = 1'700'000'000, std::int64_t autoStep = 0,
                       int readingsPerStep = 1);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Advance(std::int64_t seconds) { m_now += seconds; }
    std::int64_t Now() const { return m_now; }
    int Readings() const { return m_nReadings; }

private:
    std::int64_t m_now;
    std::int64_t m_autoStep;
    int m_nReadingsPerStep;
    int m_nReadings = 0;
};

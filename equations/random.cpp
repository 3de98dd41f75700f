#include "equations/random.h"

#include "platform/services/clock.h"

CRandom g_random;

CRandom::CRandom() {
    const CTime now = CTime::GetCurrentTime();
    m_nState = static_cast<std::uint32_t>(now.GetHour() + now.GetMinute() + now.GetSecond());
}

std::int32_t CRandom::Next(std::int32_t lo, std::int32_t hi) {
    m_nState = m_nState * 13u + 31u;
    const std::uint32_t r = m_nState & 0xFFFFu;
    // The span and the product wrap in 32 bits as the game always computed them; unsigned
    // arithmetic keeps that wrap defined, and the division truncates toward zero.
    const std::uint32_t span = static_cast<std::uint32_t>(hi) - static_cast<std::uint32_t>(lo) + 1u;
    const auto product = static_cast<std::int32_t>(span * r);
    const std::int32_t scaled = product / 65536;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(scaled) +
                                     static_cast<std::uint32_t>(lo));
}

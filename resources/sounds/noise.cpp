/*
 * A 32-bit xorshift step, its top 24 bits mapped to -1..1.
 */
#include "noise.h"

float Noise::Next() {
    m_nState ^= m_nState << 13;
    m_nState ^= m_nState >> 17;
    m_nState ^= m_nState << 5;
    return static_cast<float>(m_nState >> 8) / 8388608.0f - 1.0f;
}

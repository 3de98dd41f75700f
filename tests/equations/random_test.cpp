#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "equations/random.h"

namespace {

// A state whose next step has the given low 16 bits (13 is odd, so one always exists).
std::uint32_t StateBefore(std::uint16_t low16) {
    for (std::uint32_t state = 0; state <= 0xFFFF; ++state) {
        if (((state * 13u + 31u) & 0xFFFFu) == low16) {
            return state;
        }
    }
    ADD_FAILURE() << "no state steps to " << low16;
    return 0;
}

std::int32_t NextFrom(std::uint32_t state, std::int32_t lo, std::int32_t hi) {
    CRandom random;
    random.m_nState = state;
    return random.Next(lo, hi);
}

TEST(Random, FromStateZeroStepsTo31Then434AndYieldsOneTwice) {
    CRandom random;
    random.m_nState = 0;
    EXPECT_EQ(random.Next(1, 9), 1);
    EXPECT_EQ(random.m_nState, 31u);
    EXPECT_EQ(random.Next(1, 9), 1);
    EXPECT_EQ(random.m_nState, 434u);
}

TEST(Random, StepWrapsModulo2To32) {
    CRandom random;
    random.m_nState = 0xFFFFFFFFu;
    random.Next(0, 0);
    EXPECT_EQ(random.m_nState, 18u);  // -1 * 13 + 31
}

TEST(Random, LowBitsMapOntoTheRangeByTruncation) {
    struct Case {
        std::uint16_t low16;
        std::int32_t lo, hi, expected;
    };
    const Case cases[] = {
        {65535, 1, 9, 9},  // 9 * 65535 / 65536 = 8.99..., truncated to 8
        {0, 1, 9, 1},     {32767, 0, 1, 0}, {32768, 0, 1, 1},
        {65535, 0, 1, 1}, {7281, 1, 9, 1},  {7282, 1, 9, 2},  // 9 * 7282 >= 65536
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextFrom(StateBefore(c.low16), c.lo, c.hi), c.expected)
            << "low bits " << c.low16 << " into [" << c.lo << ", " << c.hi << "]";
    }
}

TEST(Random, SingleValueRangeAlwaysYieldsItAndStillAdvances) {
    for (const std::int32_t lo : {INT_MIN, -7, 0, 5, INT_MAX}) {
        for (const std::uint32_t state : {0u, 12345u, 0xFFFFFFFFu}) {
            CRandom random;
            random.m_nState = state;
            EXPECT_EQ(random.Next(lo, lo), lo);
            EXPECT_EQ(random.m_nState, state * 13u + 31u);
        }
    }
}

TEST(Random, HighSixteenBitsChangeTheNextStateButNotTheResult) {
    const std::uint32_t low = StateBefore(40000);
    const std::uint32_t high = low ^ 0xABCD0000u;  // 13 * 0xABCD0000 keeps the low bits
    CRandom a;
    CRandom b;
    a.m_nState = low;
    b.m_nState = high;
    EXPECT_EQ(a.Next(-50, 1000), b.Next(-50, 1000));
    EXPECT_NE(a.m_nState, b.m_nState);
}

// Pairs the game never passes still follow the 32-bit formula: the span and the product
// wrap, the division truncates toward zero, and nothing is undefined.
TEST(Random, ExtremeAndReversedPairsFollowTheWrappingFormula) {
    struct Case {
        std::uint16_t low16;
        std::int32_t lo, hi, expected;
    };
    const Case cases[] = {
        {65535, INT_MIN, INT_MAX, INT_MIN},  // span 2^32 wraps to 0
        {1, 0, INT_MAX, -32768},             // span 2^31 times 1 is INT_MIN as signed
        {31, 9, 1, 9},                       // span -7: -217 / 65536 truncates to 0, not -1
        {65535, 5, -5, -3},                  // span -9: -589815 / 65536 truncates to -8
        {65535, INT_MAX, INT_MIN, INT_MIN},  // span 2: 1 + INT_MAX wraps
        {65535, INT_MIN, INT_MIN + 1, INT_MIN + 1},
        {65535, -1, INT_MAX, -32768},  // span 2^31 + 1: the product is negative
        {65535, INT_MAX, INT_MAX, INT_MAX},
        {65535, 0, 32767, 32767},   // span 32768, the widest that stays inside the range
        {65535, 0, 32768, -32767},  // span 32769: the product passes INT_MAX and wraps
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextFrom(StateBefore(c.low16), c.lo, c.hi), c.expected)
            << "low bits " << c.low16 << " into [" << c.lo << ", " << c.hi << "]";
    }
}

}  // namespace

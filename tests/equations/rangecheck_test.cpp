/*
 * Runs two functions over tables of cases. CheckRanges is given a freshly built CEqnGen after one
 * lambda per case edits its settings; the test compares the field named by any RangeFault with the
 * expected one, and every fault must also carry a non-empty message. ReadBound must turn text into
 * a signed 32-bit value, clamped at the 32-bit limits, or into nothing when the text is not a
 * plain signed decimal.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>

#include "equations/eqngen.h"
#include "equations/rangecheck.h"

namespace {

using Field = RangeFault::Field;

TEST(RangeCheck, AcceptsWhatTheGeneratorCanAlwaysDealAndNamesTheFieldOtherwise) {
    // Each case starts from the generator's own defaults, so change sets only the fields under
    // test; a fault of nullopt means the settings must be accepted.
    struct Case {
        const char* what;
        std::function<void(CEqnGen&)> change;
        std::optional<Field> fault;
    } const cases[] = {
        {"the game's defaults", [](CEqnGen&) {}, std::nullopt},
        {"no operator",
         [](CEqnGen& g) { g.m_bUseAdd = g.m_bUseSub = g.m_bUseMul = g.m_bUseDiv = 0; },
         Field::kOperators},
        {"bars alone are no operator",
         [](CEqnGen& g) {
             g.m_bUseAdd = g.m_bUseSub = g.m_bUseMul = g.m_bUseDiv = 0;
             // Setting m_bAbsolute does not count as an operator, so the fault stays on the
             // operators.
             g.m_bAbsolute = 1;
         },
         Field::kOperators},
        {"ranges below zero", [](CEqnGen& g) { g.m_nFirstMin = g.m_nAddMin = -9; }, std::nullopt},
        {"one number each side", [](CEqnGen& g) { g.m_nFirstMin = g.m_nFirstMax = 5; },
         std::nullopt},
        {"first from above to", [](CEqnGen& g) { g.m_nFirstMin = 10; }, Field::kFirstMin},
        {"additional from above to", [](CEqnGen& g) { g.m_nAddMax = 0; }, Field::kAddMin},
        {"first to too large", [](CEqnGen& g) { g.m_nFirstMax = 1000; }, Field::kFirstMax},
        {"first from too small", [](CEqnGen& g) { g.m_nFirstMin = -1000; }, Field::kFirstMin},
        {"additional to too large", [](CEqnGen& g) { g.m_nAddMax = 40000; }, Field::kAddMax},
        {"additional from too small", [](CEqnGen& g) { g.m_nAddMin = INT32_MIN; }, Field::kAddMin},
        {"the widest ranges", [](CEqnGen& g) { g.m_nFirstMin = g.m_nAddMin = -999; }, std::nullopt},
        {"the limits themselves",
         [](CEqnGen& g) {
             // Together with the neighbouring cases, this places the accepted bounds at -999 and
             // 999, while 1000 and -1000 are refused on the field that holds them.
             g.m_nFirstMin = g.m_nAddMin = -999;
             g.m_nFirstMax = g.m_nAddMax = 999;
         },
         std::nullopt},
        {"first to at the limit", [](CEqnGen& g) { g.m_nFirstMax = 999; }, std::nullopt},
        {"additional to at the limit", [](CEqnGen& g) { g.m_nAddMax = 999; }, std::nullopt},
        {"division by 0 only",
         [](CEqnGen& g) {
             // With division the only operator, a divisor range holding only 0 leaves nothing to
             // divide by, and the fault falls on the additional from field.
             g.m_bUseAdd = g.m_bUseSub = g.m_bUseMul = 0;
             g.m_nAddMin = g.m_nAddMax = 0;
         },
         Field::kAddMin},
        {"no divisor of a first term",
         [](CEqnGen& g) {
             // 7 divided by 2 is not whole, so division has no usable pair, and this too is
             // reported on the additional from field.
             g.m_nFirstMin = g.m_nFirstMax = 7;
             g.m_nAddMin = g.m_nAddMax = 2;
         },
         Field::kAddMin},
        {"a negative divisor",
         [](CEqnGen& g) {
             // Negative divisors are accepted: 10 to 40 still give whole quotients with divisors
             // such as -2.
             g.m_nFirstMin = 10;
             g.m_nFirstMax = 40;
             g.m_nAddMin = -9;
             g.m_nAddMax = -2;
         },
         std::nullopt},
        {"too few answers for ten frogs",
         [](CEqnGen& g) {
             // With 2 on the left and 1 or 2 on the right, the four operators reach only 0 to 4,
             // fewer than ten answers, reported on the first to field.
             g.m_nFirstMin = g.m_nFirstMax = 2;
             g.m_nAddMin = 1;
             g.m_nAddMax = 2;
         },
         Field::kFirstMax},
        // 1 + 1 to 1 + 10: exactly as many answers as frogs, then one short.
        {"just enough answers",
         [](CEqnGen& g) {
             // Addition alone, 1 plus 1 to 10, yields exactly the ten sums 2 to 11.
             g.m_bUseSub = g.m_bUseMul = g.m_bUseDiv = 0;
             g.m_nFirstMin = g.m_nFirstMax = 1;
             g.m_nAddMax = 10;
         },
         std::nullopt},
        {"one answer short",
         [](CEqnGen& g) {
             g.m_bUseSub = g.m_bUseMul = g.m_bUseDiv = 0;
             g.m_nFirstMin = g.m_nFirstMax = 1;
             g.m_nAddMax = 9;
         },
         Field::kFirstMax},
        {"positive results fold the differences",
         [](CEqnGen& g) {
             // Subtracting 1 to 9 from 1 to 9 with only positive results leaves at most nine
             // values within 0 to 8, below ten.
             g.m_bUseAdd = g.m_bUseMul = g.m_bUseDiv = 0;
             g.m_bPositiveOnly = 1;
             g.m_nFirstMin = g.m_nAddMin = 1;
             g.m_nFirstMax = g.m_nAddMax = 9;
         },
         Field::kFirstMax},
        {"the same differences with negatives",
         [](CEqnGen& g) {
             // Without m_bPositiveOnly the same differences span -8 to 8, which is enough answers.
             g.m_bUseAdd = g.m_bUseMul = g.m_bUseDiv = 0;
             g.m_nFirstMin = g.m_nAddMin = 1;
             g.m_nFirstMax = g.m_nAddMax = 9;
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        CEqnGen gen;
        c.change(gen);
        const std::optional<RangeFault> fault = CheckRanges(gen);
        // Only the field is compared, so any fault text passes as long as it is not empty.
        EXPECT_EQ(fault ? std::optional<Field>(fault->field) : std::nullopt, c.fault) << c.what;
        if (fault) {
            EXPECT_FALSE(fault->strMessage.empty()) << c.what;
        }
    }
}

// A number past the 32-bit range must read as out of range, never wrap into it.
TEST(RangeCheck, ReadBoundTakesSignedDigitsAndSaturatesPastThirtyTwoBits) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    } const cases[] = {
        {"0", 0},
        {"-999", -999},
        {"+12", 12},
        {"007", 7},
        {"2147483647", INT32_MAX},
        {"2147483648", INT32_MAX},
        {"4294967297", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"-99999999999999999999999999", INT32_MIN},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"1 2", std::nullopt},
        {"1.0", std::nullopt},
        {"0x10", std::nullopt},
        {"nine", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadBound(c.text), c.value) << '"' << c.text << '"';
    }
}

}  // namespace

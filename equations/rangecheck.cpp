/*
 * CheckRanges tests the generator's settings in a fixed order and returns the first fault it
 * finds, with the field to point at and a translated message, or nothing when every test passes.
 * The later tests loop over the ranges, so they run only after the earlier ones have limited and
 * ordered every bound, which keeps those loops to at most 1999 by 1999 steps. The loops and
 * answers use 64-bit values. ReadBound turns typed text into a bound for these tests.
 */
#include "equations/rangecheck.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "equations/eqngen.h"
#include "platform/translation/translation.h"

namespace {

using Field = RangeFault::Field;
using Wide = std::int64_t;

// Links one stored bound to the field a fault names and to the untranslated label that its message
// translates.
struct Bound {
    std::int32_t CEqnGen::*member;
    Field field;
    const char* name;
};

// The order here is the order CheckLimits reports faults in.
constexpr Bound kBounds[] = {
    {&CEqnGen::m_nFirstMin, Field::kFirstMin,
     MUNCHY_TR_NOOP("Equation Ranges", "First term, from")},
    {&CEqnGen::m_nFirstMax, Field::kFirstMax, MUNCHY_TR_NOOP("Equation Ranges", "First term, to")},
    {&CEqnGen::m_nAddMin, Field::kAddMin,
     MUNCHY_TR_NOOP("Equation Ranges", "Additional terms, from")},
    {&CEqnGen::m_nAddMax, Field::kAddMax,
     MUNCHY_TR_NOOP("Equation Ranges", "Additional terms, to")},
};

// Only the first bound out of range is reported; for example, with the first term from 5 to 1200
// the fault is kFirstMax.
std::optional<RangeFault> CheckLimits(const CEqnGen& gen) {
    for (const Bound& bound : kBounds) {
        const std::int32_t nValue = gen.*bound.member;
        if (nValue < -kRangeLimit || nValue > kRangeLimit) {
            return RangeFault{
                bound.field,
                WithArgs(MUNCHY_TR("Equation Ranges", "%1: please use a number from %2 to %3."),
                         {TranslatedText("Equation Ranges", bound.name),
                          std::to_string(-kRangeLimit), std::to_string(kRangeLimit)})};
        }
    }
    return std::nullopt;
}

// The first term's pair is checked before the additional terms' pair, and each fault points at the
// "from" field.
std::optional<RangeFault> CheckOrder(const CEqnGen& gen) {
    if (gen.m_nFirstMin > gen.m_nFirstMax) {
        return RangeFault{Field::kFirstMin,
                          MUNCHY_TR("Equation Ranges",
                                    "First term: the \"from\" number must not be larger than "
                                    "the \"to\" number.")};
    }
    if (gen.m_nAddMin > gen.m_nAddMax) {
        return RangeFault{Field::kAddMin,
                          MUNCHY_TR("Equation Ranges",
                                    "Additional terms: the \"from\" number must not be larger "
                                    "than the \"to\" number.")};
    }
    return std::nullopt;
}

// Some y of the additional range, not 0, divides some x of the first range: a multiple of y
// lies between the first range's ends.
bool HasDivision(const CEqnGen& gen) {
    for (Wide y = gen.m_nAddMin; y <= gen.m_nAddMax; ++y) {
        if (y == 0) {
            continue;
        }
        // The sign of y does not matter for divisibility, so only its size is used.
        const Wide d = y < 0 ? -y : y;
        const Wide lo = gen.m_nFirstMin;
        // The smallest multiple of d that is at least lo. For lo = 7 and d = 3, (7 + 2) / 3 * 3
        // gives 9. For lo = -7, -(7 / 3 * 3) gives -6, because division truncates toward zero. A
        // lo of 0 gives 0, which every y divides.
        const Wide firstMultiple = lo >= 0 ? (lo + d - 1) / d * d : -((-lo) / d * d);
        if (firstMultiple <= gen.m_nFirstMax) {
            return true;
        }
    }
    return false;
}

// The values of the problems a frog's number comes from, as the generator writes them.
void AddAnswers(const CEqnGen& gen, Wide x, Wide y, std::set<Wide>& answers) {
    const bool bBars = gen.m_bAbsolute != 0;
    const bool bBoth = bBars && !gen.m_bUseAdd && !gen.m_bUseSub;
    if (gen.m_bUseAdd || bBoth) {
        // With bars, a negative sum is counted as its size: 2 + (-5) counts as 3.
        answers.insert(bBars && x + y < 0 ? -(x + y) : x + y);
    }
    if (gen.m_bUseSub || bBoth) {
        // With bars or positive-only, x = 2 and y = 5 count as 3; otherwise they count as -3.
        answers.insert(bBars || gen.m_bPositiveOnly ? (x > y ? x - y : y - x) : x - y);
    }
    if (gen.m_bUseMul) {
        answers.insert(x * y);
    }
    // y is tested first, so % never divides by zero, and only exact quotients count.
    if (gen.m_bUseDiv && y != 0 && x % y == 0) {
        answers.insert(x / y);
    }
}

// Stops counting as soon as there are enough.
bool HasEnoughAnswers(const CEqnGen& gen) {
    // The set counts each value once. With both ranges just 1 and only + and x ticked, the answers
    // are {2, 1}, which is two.
    std::set<Wide> answers;
    for (Wide x = gen.m_nFirstMin; x <= gen.m_nFirstMax; ++x) {
        for (Wide y = gen.m_nAddMin; y <= gen.m_nAddMax; ++y) {
            AddAnswers(gen, x, y, answers);
            if (static_cast<int>(answers.size()) >= kAnswersWanted) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::optional<RangeFault> CheckRanges(const CEqnGen& gen) {
    // The operators are tested first, since every later test depends on which ones are ticked.
    if (!gen.m_bUseAdd && !gen.m_bUseSub && !gen.m_bUseMul && !gen.m_bUseDiv) {
        return RangeFault{
            Field::kOperators,
            WithArgs(MUNCHY_TR("Equation Ranges", "Operations: please tick at least one of %1."),
                     {"+ - x \xF7"})};
    }
    if (std::optional<RangeFault> fault = CheckLimits(gen)) {
        return fault;
    }
    if (std::optional<RangeFault> fault = CheckOrder(gen)) {
        return fault;
    }
    // This runs only when division is ticked; it needs at least one y that gives an exact
    // quotient.
    if (gen.m_bUseDiv && !HasDivision(gen)) {
        return RangeFault{Field::kAddMin,
                          MUNCHY_TR("Equation Ranges",
                                    "Additional terms: division needs a number here, other than "
                                    "0, that divides a first term.")};
    }
    if (!HasEnoughAnswers(gen)) {
        return RangeFault{
            Field::kFirstMax,
            WithArgs(MUNCHY_TR("Equation Ranges",
                               "First term: these ranges give fewer than %1 different answers, "
                               "and every frog needs its own. Please widen a range or tick "
                               "another operation."),
                     {std::to_string(kAnswersWanted)})};
    }
    return std::nullopt;
}

// For example, "-12" gives -12 and "007" gives 7. "", "+", "1 2" and "1x" give nothing.
// "99999999999" gives the 32-bit maximum.
std::optional<std::int32_t> ReadBound(std::string_view strText) {
    const bool bNegative = strText.starts_with('-');
    if (bNegative || strText.starts_with('+')) {
        strText.remove_prefix(1);
    }
    if (strText.empty()) {
        return std::nullopt;
    }
    // The magnitude stops growing just past the range, so no digit count can overflow it.
    constexpr Wide kPastRange = Wide{std::numeric_limits<std::int32_t>::max()} + 1;
    Wide nMagnitude = 0;
    for (const char c : strText) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // Capping the value at each step keeps it at or below 2^31, so times 10 plus 9 stays far
        // inside 64 bits.
        nMagnitude = std::min(nMagnitude * 10 + (c - '0'), kPastRange);
    }
    const Wide nValue = bNegative ? -nMagnitude : nMagnitude;
    // Minus 2^31 is already the 32-bit minimum, so only a positive value past the range changes
    // here.
    return static_cast<std::int32_t>(std::clamp<Wide>(nValue,
                                                      std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max()));
}

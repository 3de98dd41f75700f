#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CEqnGen;

// Whether the generator can always deal a level from its settings: at least one operator,
// every bound a number a bug can show, each smallest at most its largest, a divisor for
// division, and enough different answers that every frog gets a number of its own.
struct RangeFault {
    enum class Field { kOperators, kFirstMin, kFirstMax, kAddMin, kAddMax };

    Field field;
    std::string strMessage;  // names the field, in words a teacher reads at once
};

// The largest bound a bug shows readably, either side of zero.
constexpr int kRangeLimit = 999;
// A level has at most this many frogs, each wanting a number of its own.
constexpr int kAnswersWanted = 10;

std::optional<RangeFault> CheckRanges(const CEqnGen& gen);

// A bound as a teacher types it: an optional sign and the digits 0 to 9, nothing else. A number
// beyond the 32-bit range reads as the nearest 32-bit value, so that CheckRanges refuses it as
// out of range like any other, however many digits it has; none for anything else.
std::optional<std::int32_t> ReadBound(std::string_view strText);

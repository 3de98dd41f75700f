#include "equations/eqngen.h"

#include <limits>
#include <optional>

#include "equations/random.h"

namespace {

constexpr int kProblemTries = 20;
constexpr int kTwoTermTries = 100;
constexpr int kThreeTermTries = 10;
constexpr int kDrawsPerTry = 300;
constexpr int kPositiveRedraws = 500;
constexpr int kDivisionRedraws = 100;

// Sums, differences and products of settings are taken in 64 bits, where no 32-bit pair
// can overflow; only values that fit 32 bits are ever handed out or printed.
using Wide = std::int64_t;

bool InRange(Wide value, Wide lo, Wide hi) {
    return lo <= value && value <= hi;
}

bool FitsInt32(Wide value) {
    return InRange(value, std::numeric_limits<std::int32_t>::min(),
                   std::numeric_limits<std::int32_t>::max());
}

Wide Abs(Wide value) {
    return value < 0 ? -value : value;
}

enum Operator { kAdd, kSub, kMul, kDiv, kOperatorCount };

// The operators one call may still choose. Striking one lasts for that call only.
class OperatorSet {
public:
    OperatorSet(bool add, bool sub, bool mul, bool div) : m_enabled{add, sub, mul, div} {}

    // Picks among the enabled operators, listed in the fixed order add, sub, mul, div;
    // false, without a draw, when none is left.
    bool Choose(Operator& op) const {
        Operator candidates[kOperatorCount];
        int count = 0;
        for (int i = 0; i < kOperatorCount; ++i) {
            if (m_enabled[i]) {
                candidates[count++] = static_cast<Operator>(i);
            }
        }
        if (count == 0) {
            return false;
        }
        op = candidates[g_random.Next(0, count - 1)];
        return true;
    }

    void Strike(Operator op) { m_enabled[op] = false; }

private:
    bool m_enabled[kOperatorCount];
};

OperatorSet EnabledOperators(const CEqnGen& gen) {
    return OperatorSet(gen.m_bUseAdd != 0, gen.m_bUseSub != 0, gen.m_bUseMul != 0,
                       gen.m_bUseDiv != 0);
}

// Absolute-value problems always have addition and subtraction at hand.
OperatorSet AdjustedOperators(const CEqnGen& gen) {
    const bool both = gen.m_bAbsolute && !gen.m_bUseAdd && !gen.m_bUseSub;
    return OperatorSet(gen.m_bUseAdd || both, gen.m_bUseSub || both, gen.m_bUseMul != 0,
                       gen.m_bUseDiv != 0);
}

// The adjusted operators, less those the working flags of the call rule out.
OperatorSet TwoTermOperators(const CEqnGen& gen) {
    OperatorSet allowed = AdjustedOperators(gen);
    if (!gen.m_bAllowAddSub) {
        allowed.Strike(kAdd);
        allowed.Strike(kSub);
    }
    if (!gen.m_bAllowMulDiv) {
        allowed.Strike(kMul);
        allowed.Strike(kDiv);
    }
    return allowed;
}

struct Ranges {
    std::int32_t firstMin, firstMax, addMin, addMax;

    std::int32_t DrawFirst() const { return g_random.Next(firstMin, firstMax); }
    std::int32_t DrawAdd() const { return g_random.Next(addMin, addMax); }
    bool AddAccepts(Wide q) const { return InRange(q, addMin, addMax); }

    // Whether p op q = t is possible at all with p and q inside their ranges.
    bool Reachable(Operator op, Wide t) const {
        switch (op) {
            case kAdd:
                return InRange(t, Wide{firstMin} + addMin, Wide{firstMax} + addMax);
            case kSub:
                return InRange(t, Wide{firstMin} - addMax, Wide{firstMax} - addMin);
            case kMul:
                return InRange(t, Wide{firstMin} * addMin, Wide{firstMax} * addMax);
            default:
                return t * addMin <= firstMax && t * addMax >= firstMin;
        }
    }
};

Ranges RangesOf(const CEqnGen& gen) {
    return Ranges{gen.m_nFirstMin, gen.m_nFirstMax, gen.m_nAddMin, gen.m_nAddMax};
}

// Terms p and q with p op q = t. A zero product or quotient (0 x q = 0, 0 ÷ q = 0) is
// written as it stands, never with an inner expression for the 0.
struct Split {
    std::int32_t p;
    std::int32_t q;
    bool bZero = false;
};

std::optional<Split> SplitAdd(const Ranges& ranges, std::int32_t t) {
    const std::int32_t p = ranges.DrawFirst();
    const Wide q = Wide{t} - p;
    if (!ranges.AddAccepts(q)) {
        return std::nullopt;
    }
    return Split{p, static_cast<std::int32_t>(q)};
}

std::optional<Split> SplitSub(const Ranges& ranges, std::int32_t t) {
    const std::int32_t p = ranges.DrawFirst();
    const Wide q = Wide{p} - t;
    if (!ranges.AddAccepts(q)) {
        return std::nullopt;
    }
    return Split{p, static_cast<std::int32_t>(q)};
}

std::optional<Split> SplitMul(const Ranges& ranges, std::int32_t t) {
    const std::int32_t p = ranges.DrawFirst();
    if (p == 0) {
        if (t != 0) {
            return std::nullopt;
        }
        return Split{0, ranges.DrawAdd(), true};
    }
    const Wide q = Wide{t} / p;
    if (!ranges.AddAccepts(q) || Wide{t} % p != 0) {
        return std::nullopt;
    }
    return Split{p, static_cast<std::int32_t>(q)};
}

// A divisor of 0 is never accepted: it only arises from ranges that reach 0.
std::optional<Split> SplitDiv(const Ranges& ranges, std::int32_t t) {
    if (t == 0) {
        const std::int32_t q = ranges.DrawAdd();
        if (q == 0) {
            return std::nullopt;
        }
        return Split{0, q, true};
    }
    const std::int32_t p = ranges.DrawFirst();
    const Wide q = Wide{p} / t;
    if (q == 0 || !ranges.AddAccepts(q) || Wide{p} % t != 0) {
        return std::nullopt;
    }
    return Split{p, static_cast<std::int32_t>(q)};
}

// Up to kDrawsPerTry draws; the first accepted one wins.
std::optional<Split> DrawSplit(Operator op, const Ranges& ranges, std::int32_t t) {
    using SplitFn = std::optional<Split> (*)(const Ranges&, std::int32_t);
    constexpr SplitFn kSplitters[kOperatorCount] = {SplitAdd, SplitSub, SplitMul, SplitDiv};
    for (int draw = 0; draw < kDrawsPerTry; ++draw) {
        if (std::optional<Split> split = kSplitters[op](ranges, t)) {
            return split;
        }
    }
    return std::nullopt;
}

char SignOf(const CEqnGen& gen, Operator op) {
    switch (op) {
        case kAdd:
            return '+';
        case kSub:
            return '-';
        case kMul:
            return gen.m_cMulSign;
        default:
            return gen.m_cDivSign;
    }
}

std::string Expression(const std::string& left, char sign, Wide right) {
    std::string text = left;
    text += ' ';
    text += sign;
    text += ' ';
    text += std::to_string(right);
    return text;
}

std::string InBars(const std::string& text) {
    return '|' + text + '|';
}

// Bars only around a value that is not negative, so that the text keeps its value.
std::string TwoTermText(const CEqnGen& gen, Operator op, const Split& split, std::int32_t t) {
    const std::string text = Expression(std::to_string(split.p), SignOf(gen, op), split.q);
    const bool bars = gen.m_bAbsolute && (op == kAdd || op == kSub) && t >= 0;
    return bars ? InBars(text) : text;
}

// The two-term expression of value p left of the outer operator. Under a multiplication or
// division it may use only multiplication and division, so precedence cannot change its value.
std::string InnerExpression(CEqnGen& gen, Operator outer, std::int32_t p) {
    const std::int32_t savedAllowAddSub = gen.m_bAllowAddSub;
    if (outer == kMul || outer == kDiv) {
        gen.m_bAllowAddSub = 0;
    }
    std::string inner;
    gen.MakeTwoTerm(p, inner);
    gen.m_bAllowAddSub = savedAllowAddSub;
    return inner;
}

// x and y of a random problem; they carry over from one try to the next.
struct Operands {
    std::int32_t x;
    std::int32_t y;

    void Redraw(const Ranges& ranges) {
        x = ranges.DrawFirst();
        y = ranges.DrawAdd();
    }
};

struct Problem {
    Wide value;
    std::string text;
};

Problem AddProblem(const CEqnGen& gen, const Operands& xy) {
    const Wide sum = Wide{xy.x} + xy.y;
    const std::string text = Expression(std::to_string(xy.x), '+', xy.y);
    return gen.m_bAbsolute ? Problem{Abs(sum), InBars(text)} : Problem{sum, text};
}

Problem SubProblem(const CEqnGen& gen, Operands& xy, const Ranges& ranges) {
    xy.Redraw(ranges);
    if (gen.m_bAbsolute) {
        return Problem{Abs(Wide{xy.x} - xy.y), InBars(Expression(std::to_string(xy.x), '-', xy.y))};
    }
    if (gen.m_bPositiveOnly) {
        for (int redraw = 0; redraw < kPositiveRedraws && xy.x < xy.y; ++redraw) {
            xy.Redraw(ranges);
        }
        if (xy.x < xy.y) {
            return Problem{Wide{xy.y} - xy.x, Expression(std::to_string(xy.y), '-', xy.x)};
        }
    }
    return Problem{Wide{xy.x} - xy.y, Expression(std::to_string(xy.x), '-', xy.y)};
}

Problem MulProblem(const CEqnGen& gen, const Operands& xy) {
    return Problem{Wide{xy.x} * xy.y, Expression(std::to_string(xy.x), gen.m_cMulSign, xy.y)};
}

bool Divides(std::int32_t divisor, std::int32_t value) {
    return divisor != 0 && Wide{value} % divisor == 0;
}

// No problem when no redraw finds a divisor of x.
std::optional<Problem> DivProblem(const CEqnGen& gen, Operands& xy, const Ranges& ranges) {
    for (int redraw = 0; redraw < kDivisionRedraws && !Divides(xy.y, xy.x); ++redraw) {
        xy.Redraw(ranges);
    }
    if (!Divides(xy.y, xy.x)) {
        return std::nullopt;
    }
    return Problem{Wide{xy.x} / xy.y, Expression(std::to_string(xy.x), gen.m_cDivSign, xy.y)};
}

std::optional<Problem> TryProblem(const CEqnGen& gen, Operator op, Operands& xy,
                                  const Ranges& ranges) {
    switch (op) {
        case kAdd:
            return AddProblem(gen, xy);
        case kSub:
            return SubProblem(gen, xy, ranges);
        case kMul:
            return MulProblem(gen, xy);
        default:
            return DivProblem(gen, xy, ranges);
    }
}

}  // namespace

CEqnGen::CEqnGen()
    : m_cMulSign('x'),
      m_cDivSign('\xF7'),
      m_bAbsolute(0),
      m_bThreeTerm(0),
      m_bAllowMulDiv(1),
      m_bAllowAddSub(1),
      m_bUseAdd(1),
      m_bUseSub(1),
      m_bUseMul(1),
      m_bUseDiv(1),
      m_bPositiveOnly(0),
      m_nFirstMin(1),
      m_nFirstMax(9),
      m_nAddMin(1),
      m_nAddMax(9) {}

int CEqnGen::MakeEquation(int nValue, std::string& strText) {
    m_bAllowMulDiv = 1;
    m_bAllowAddSub = 1;
    return m_bThreeTerm ? MakeThreeTerm(nValue, strText) : MakeTwoTerm(nValue, strText);
}

int CEqnGen::MakeProblem(int& nValue, std::string& strText) {
    const Ranges ranges = RangesOf(*this);
    Operands xy{ranges.DrawFirst(), ranges.DrawAdd()};
    OperatorSet operators = AdjustedOperators(*this);
    Operator op;
    for (int attempt = 0; attempt < kProblemTries && operators.Choose(op); ++attempt) {
        const std::optional<Problem> problem = TryProblem(*this, op, xy, ranges);
        if (!problem) {
            operators.Strike(op);
        } else if (FitsInt32(problem->value)) {
            nValue = static_cast<int>(problem->value);
            strText = problem->text;
            return 1;
        }
    }
    nValue = 0;
    strText = "Error!";
    return 0;
}

int CEqnGen::MakeTwoTerm(int nValue, std::string& strText) {
    const Ranges ranges = RangesOf(*this);
    OperatorSet operators = TwoTermOperators(*this);
    Operator op;
    for (int attempt = 0; attempt < kTwoTermTries && operators.Choose(op); ++attempt) {
        if (!ranges.Reachable(op, nValue)) {
            operators.Strike(op);
        } else if (const std::optional<Split> split = DrawSplit(op, ranges, nValue)) {
            strText = TwoTermText(*this, op, *split, nValue);
            return 1;
        }
    }
    strText = std::to_string(nValue);
    return 0;
}

int CEqnGen::MakeThreeTerm(int nValue, std::string& strText) {
    const Ranges ranges = RangesOf(*this);
    OperatorSet operators = EnabledOperators(*this);
    Operator op;
    for (int attempt = 0; attempt < kThreeTermTries && operators.Choose(op); ++attempt) {
        if (!ranges.Reachable(op, nValue)) {
            operators.Strike(op);
        } else if (const std::optional<Split> split = DrawSplit(op, ranges, nValue)) {
            const std::string left =
                split->bZero ? std::to_string(split->p) : InnerExpression(*this, op, split->p);
            strText = Expression(left, SignOf(*this, op), split->q);
            return 1;
        }
    }
    strText = std::to_string(nValue);
    return 0;
}

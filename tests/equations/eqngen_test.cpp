#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "equations/eqngen.h"
#include "equations/random.h"
#include "support/randomstate.h"
#include "support/textvalue.h"

namespace {

using Settings = std::function<void(CEqnGen&)>;

// Starting states spread over the 65536 that can make a difference (only the low 16 bits
// of the state ever reach a result).
std::uint32_t Seed(int index) {
    return static_cast<std::uint32_t>(index) * 7919u;
}

std::uint32_t StateAfter(std::uint32_t state, int steps) {
    for (int i = 0; i < steps; ++i) {
        state = state * 13u + 31u;
    }
    return state;
}

CEqnGen Generator(const Settings& setup) {
    CEqnGen gen;
    if (setup) {
        setup(gen);
    }
    return gen;
}

void OnlyOperators(CEqnGen& gen, bool add, bool sub, bool mul, bool div) {
    gen.m_bUseAdd = add;
    gen.m_bUseSub = sub;
    gen.m_bUseMul = mul;
    gen.m_bUseDiv = div;
}

void Ranges(CEqnGen& gen, int firstMin, int firstMax, int addMin, int addMax) {
    gen.m_nFirstMin = firstMin;
    gen.m_nFirstMax = firstMax;
    gen.m_nAddMin = addMin;
    gen.m_nAddMax = addMax;
}

std::string Text(std::int64_t p, const std::string& op, std::int64_t q) {
    return std::to_string(p) + " " + op + " " + std::to_string(q);
}

TEST(EqnGen, StartsWithTheGameDefaults) {
    const CEqnGen gen;
    EXPECT_EQ(gen.m_cMulSign, 'x');
    EXPECT_EQ(static_cast<unsigned char>(gen.m_cDivSign), 0xF7);
    EXPECT_EQ(gen.m_bAbsolute, 0);
    EXPECT_EQ(gen.m_bThreeTerm, 0);
    EXPECT_EQ(gen.m_bPositiveOnly, 0);
    EXPECT_EQ(gen.m_bUseAdd + gen.m_bUseSub + gen.m_bUseMul + gen.m_bUseDiv, 4);
    EXPECT_EQ(gen.m_nFirstMin, 1);
    EXPECT_EQ(gen.m_nFirstMax, 9);
    EXPECT_EQ(gen.m_nAddMin, 1);
    EXPECT_EQ(gen.m_nAddMax, 9);
}

// Over many starting states, the texts found for a target are exactly those that the
// settings allow: nothing missing, nothing else.
TEST(MakeEquation, FindsExactlyTheTextsTheSettingsAllow) {
    RandomStateGuard random;
    struct Case {
        const char* name;
        Settings setup;
        int target;
        int result;
        std::set<std::string> texts;
    };
    const Case cases[] = {
        {"target 0: only equal terms subtracted",
         nullptr,
         0,
         1,
         {"1 - 1", "2 - 2", "3 - 3", "4 - 4", "5 - 5", "6 - 6", "7 - 7", "8 - 8", "9 - 9"}},
        {"target 1: no sum is that small",
         nullptr,
         1,
         1,
         {"2 - 1", "3 - 2", "4 - 3", "5 - 4", "6 - 5", "7 - 6", "8 - 7", "9 - 8", "1 x 1",
          "1 \xF7 1", "2 \xF7 2", "3 \xF7 3", "4 \xF7 4", "5 \xF7 5", "6 \xF7 6", "7 \xF7 7",
          "8 \xF7 8", "9 \xF7 9"}},
        {"target 20: only a product", nullptr, 20, 1, {"4 x 5", "5 x 4"}},
        {"target 81: the largest product", nullptr, 81, 1, {"9 x 9"}},
        {"target 82: out of every reach", nullptr, 82, 0, {"82"}},
        {"target -4: only a difference",
         nullptr,
         -4,
         1,
         {"1 - 5", "2 - 6", "3 - 7", "4 - 8", "5 - 9"}},
        {"star for multiplication",
         [](CEqnGen& g) { g.m_cMulSign = '*'; },
         20,
         1,
         {"4 * 5", "5 * 4"}},
        {"slash for division",
         [](CEqnGen& g) {
             OnlyOperators(g, false, false, false, true);
             g.m_cDivSign = '/';
         },
         3,
         1,
         {"3 / 1", "6 / 2", "9 / 3"}},
        {"no operator enabled",
         [](CEqnGen& g) { OnlyOperators(g, false, false, false, false); },
         7,
         0,
         {"7"}},
        {"absolute values: bars around sums and differences",
         [](CEqnGen& g) { g.m_bAbsolute = 1; },
         5,
         1,
         {"|1 + 4|", "|2 + 3|", "|3 + 2|", "|4 + 1|", "|6 - 1|", "|7 - 2|", "|8 - 3|", "|9 - 4|",
          "1 x 5", "5 x 1", "5 \xF7 1"}},
        {"absolute values bring back disabled addition and subtraction",
         [](CEqnGen& g) {
             g.m_bAbsolute = 1;
             OnlyOperators(g, false, false, false, false);
         },
         5,
         1,
         {"|1 + 4|", "|2 + 3|", "|3 + 2|", "|4 + 1|", "|6 - 1|", "|7 - 2|", "|8 - 3|", "|9 - 4|"}},
        {"absolute values: bars around a difference of 0, which is not negative",
         [](CEqnGen& g) { g.m_bAbsolute = 1; },
         0,
         1,
         {"|1 - 1|", "|2 - 2|", "|3 - 3|", "|4 - 4|", "|5 - 5|", "|6 - 6|", "|7 - 7|", "|8 - 8|",
          "|9 - 9|"}},
        {"absolute values: no bars around a negative difference",
         [](CEqnGen& g) { g.m_bAbsolute = 1; },
         -4,
         1,
         {"1 - 5", "2 - 6", "3 - 7", "4 - 8", "5 - 9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEqnGen gen = Generator(c.setup);
        std::set<std::string> texts;
        for (int i = 0; i < 2000; ++i) {
            random.Seed(Seed(i));
            std::string text;
            EXPECT_EQ(gen.MakeEquation(c.target, text), c.result) << text;
            texts.insert(text);
        }
        EXPECT_EQ(texts, c.texts);
    }
}

// The number of random draws shows that every retry stops at its cap.
TEST(EqnGen, SearchesStopAtTheirCaps) {
    RandomStateGuard random;
    using Call = std::function<int(CEqnGen&, std::string&)>;
    const auto equation = [](int target) -> Call {
        return [target](CEqnGen& gen, std::string& text) { return gen.MakeEquation(target, text); };
    };
    const Call problem = [](CEqnGen& gen, std::string& text) {
        int value = -1;
        const int result = gen.MakeProblem(value, text);
        EXPECT_EQ(value, 0);
        return result;
    };
    struct Case {
        const char* name;
        Settings setup;
        Call call;
        int draws;
        std::string text;
    };
    const Case cases[] = {
        {"each operator struck with one draw", nullptr, equation(82), 4, "82"},
        // 79 lies within the products' bounds but is no product of two terms: three operators
        // are struck, the other 97 tries make 300 draws each.
        {"100 tries of 300 draws", nullptr, equation(79), 100 + 97 * 300, "79"},
        {"10 three-term tries of 300 draws", [](CEqnGen& g) { g.m_bThreeTerm = 1; }, equation(79),
         10 + 7 * 300, "79"},
        {"no operator, no draw", [](CEqnGen& g) { OnlyOperators(g, false, false, false, false); },
         equation(5), 0, "5"},
        {"problem without operators draws its terms only",
         [](CEqnGen& g) { OnlyOperators(g, false, false, false, false); }, problem, 2, "Error!"},
        // x = 1 with a divisor from 2 to 9: 100 redraws of both terms, then division is struck.
        {"problem division redraws 100 times",
         [](CEqnGen& g) {
             OnlyOperators(g, false, false, false, true);
             Ranges(g, 1, 1, 2, 9);
         },
         problem, 2 + 1 + 100 * 2, "Error!"},
        {"problem sum past 32 bits fails all 20 tries",
         [](CEqnGen& g) {
             OnlyOperators(g, true, false, false, false);
             Ranges(g, INT_MAX, INT_MAX, 1, 1);
         },
         problem, 2 + 20, "Error!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEqnGen gen = Generator(c.setup);
        const std::uint32_t seed = 4242;
        random.Seed(seed);
        std::string text;
        EXPECT_EQ(c.call(gen, text), 0);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(g_random.m_nState, StateAfter(seed, c.draws));
    }
}

TEST(MakeProblem, PositiveOnlySwapsTheTermsWhenEveryRedrawIsNegative) {
    RandomStateGuard random;
    CEqnGen gen;
    OnlyOperators(gen, false, true, false, false);
    Ranges(gen, 1, 1, 2, 9);
    gen.m_bPositiveOnly = 1;
    for (int i = 0; i < 20; ++i) {
        const std::uint32_t seed = Seed(i);
        random.Seed(seed);
        int value = 0;
        std::string text;
        ASSERT_EQ(gen.MakeProblem(value, text), 1);
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 8);
        EXPECT_EQ(text, Text(value + 1, "-", 1));
        // The first pair, the operator, the fresh pair and 500 redraws of the pair.
        EXPECT_EQ(g_random.m_nState, StateAfter(seed, 2 + 1 + 2 + 500 * 2));
    }
}

TEST(MakeProblem, PositiveOnlyNeverGivesANegativeDifference) {
    RandomStateGuard random;
    CEqnGen gen;
    OnlyOperators(gen, false, true, false, false);
    gen.m_bPositiveOnly = 1;
    for (int i = 0; i < 500; ++i) {
        random.Seed(Seed(i));
        int value = -1;
        std::string text;
        ASSERT_EQ(gen.MakeProblem(value, text), 1);
        EXPECT_GE(value, 0) << text;
        EXPECT_EQ(ValueOf(text, Reading::kLeftToRight), value) << text;
    }
}

TEST(MakeProblem, FailsWhenDivisionIsTheOnlyOperatorAndNeverDivides) {
    RandomStateGuard random;
    CEqnGen gen;
    OnlyOperators(gen, false, false, false, true);
    Ranges(gen, 1, 1, 2, 9);
    for (int i = 0; i < 50; ++i) {
        random.Seed(Seed(i));
        int value = -1;
        std::string text;
        EXPECT_EQ(gen.MakeProblem(value, text), 0);
        EXPECT_EQ(value, 0);
        EXPECT_EQ(text, "Error!");
    }
}

// The first term comes from the first range (1..9 here), the second from the additional
// range (20..29), both before the operator; subtraction draws a fresh pair after it. Division
// never works with these ranges: after its 100 redraws the last pair stays for the next try,
// which chooses among the three operators left.
TEST(MakeProblem, DrawsBothTermsThenTheOperatorInTheFixedOrder) {
    RandomStateGuard random;
    CEqnGen gen;
    Ranges(gen, 1, 9, 20, 29);
    for (int i = 0; i < 200; ++i) {
        const std::uint32_t seed = Seed(i);
        CRandom replica;
        replica.m_nState = seed;
        int x = replica.Next(1, 9);
        int y = replica.Next(20, 29);
        int choice = replica.Next(0, 3);
        if (choice == 3) {
            for (int redraw = 0; redraw < 100; ++redraw) {
                x = replica.Next(1, 9);
                y = replica.Next(20, 29);
            }
            choice = replica.Next(0, 2);
        }
        if (choice == 1) {
            x = replica.Next(1, 9);
            y = replica.Next(20, 29);
        }
        random.Seed(seed);
        int value = 0;
        std::string text;
        ASSERT_EQ(gen.MakeProblem(value, text), 1);
        const char* const signs[] = {"+", "-", "x"};
        EXPECT_EQ(text, Text(x, signs[choice], y));
        EXPECT_EQ(ValueOf(text, Reading::kLeftToRight), value) << text;
        EXPECT_EQ(g_random.m_nState, replica.m_nState);
    }
    // Worked out apart from the code, one seed per path (the last gives up on division after
    // its 100 redraws), so a constant copied into both the generator and the replica above
    // cannot pass.
    const struct {
        std::uint32_t seed;
        const char* text;
        std::uint32_t stateAfter;
    } kPinned[] = {
        {0, "1 + 20", 5673u},
        {39595, "8 - 23", 1817403618u},
        {23757, "7 x 22", 52199802u},
        {31676, "5 - 20", 1099695754u},
    };
    for (const auto& pin : kPinned) {
        random.Seed(pin.seed);
        int value = 0;
        std::string text;
        ASSERT_EQ(gen.MakeProblem(value, text), 1);
        EXPECT_EQ(text, pin.text) << pin.seed;
        EXPECT_EQ(g_random.m_nState, pin.stateAfter) << pin.seed;
    }
}

// The operator is chosen before the first term is drawn; a three-term expression draws its
// outer split before the inner expression makes its own choice and draws.
TEST(MakeEquation, ChoosesTheOperatorBeforeDrawingTerms) {
    RandomStateGuard random;
    CEqnGen gen;
    OnlyOperators(gen, true, false, false, false);
    const auto firstAccepted = [](CRandom& replica, int target) {
        replica.Next(0, 0);
        for (;;) {
            const int p = replica.Next(1, 9);
            if (target - p >= 1 && target - p <= 9) {
                return p;
            }
        }
    };
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t seed = Seed(i);
        std::string text;
        CRandom replica;
        replica.m_nState = random.Seed(seed);
        gen.m_bThreeTerm = 0;
        ASSERT_EQ(gen.MakeEquation(10, text), 1);
        const int p = firstAccepted(replica, 10);
        EXPECT_EQ(text, Text(p, "+", 10 - p));

        replica.m_nState = random.Seed(seed);
        gen.m_bThreeTerm = 1;
        ASSERT_EQ(gen.MakeEquation(14, text), 1);
        const int outer = firstAccepted(replica, 14);
        const int inner = firstAccepted(replica, outer);
        EXPECT_EQ(text, Text(inner, "+", outer - inner) + " + " + std::to_string(14 - outer));
    }
    // One seed worked out apart from the code.
    std::string text;
    random.Seed(23757);
    gen.m_bThreeTerm = 0;
    ASSERT_EQ(gen.MakeEquation(10, text), 1);
    EXPECT_EQ(text, "3 + 7");
    random.Seed(23757);
    gen.m_bThreeTerm = 1;
    ASSERT_EQ(gen.MakeEquation(14, text), 1);
    EXPECT_EQ(text, "3 + 2 + 9");
}

std::string OperatorAt(const std::string& text, std::size_t index) {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= 2 * index; ++i) {
        start = text.find(' ', start) + 1;
    }
    return text.substr(start, text.find(' ', start) - start);
}

// Under an outer multiplication or division the inner part uses only multiplication or
// division, so the text has one value however it is read; beside an outer sum or
// difference it may use any operator.
TEST(MakeThreeTerm, InnerPartUnderProductOrQuotientIsItselfAProductOrQuotient) {
    RandomStateGuard random;
    CEqnGen gen;
    gen.m_bThreeTerm = 1;
    std::set<std::string> innerBesideSum;
    for (int i = 0; i < 3000; ++i) {
        random.Seed(Seed(i));
        std::string text;
        for (const int target : {24, 6, 12}) {
            ASSERT_EQ(gen.MakeEquation(target, text), 1);
            EXPECT_EQ(gen.m_bAllowAddSub, 1);
            if (TermsOf(text).size() != 3) {
                continue;
            }
            const std::string outer = OperatorAt(text, 1);
            const std::string inner = OperatorAt(text, 0);
            if (outer == "x" || outer == "\xF7") {
                EXPECT_TRUE(inner == "x" || inner == "\xF7") << text;
            } else {
                innerBesideSum.insert(inner);
            }
        }
    }
    EXPECT_EQ(innerBesideSum, (std::set<std::string>{"+", "-", "x", "\xF7"}));
}

TEST(MakeThreeTerm, InnerPartOfValue6TimesFourMakes24) {
    RandomStateGuard random;
    CEqnGen gen;
    gen.m_bThreeTerm = 1;
    OnlyOperators(gen, false, false, true, false);
    std::set<std::string> endingInTimes4;
    for (int i = 0; i < 3000; ++i) {
        random.Seed(Seed(i));
        std::string text;
        ASSERT_EQ(gen.MakeEquation(24, text), 1);
        if (text.size() > 4 && text.compare(text.size() - 4, 4, " x 4") == 0) {
            endingInTimes4.insert(text);
        }
    }
    EXPECT_EQ(endingInTimes4,
              (std::set<std::string>{"1 x 6 x 4", "2 x 3 x 4", "3 x 2 x 4", "6 x 1 x 4"}));
}

// Every text found reads as its target both strictly left to right and with multiplication
// and division first, and every term lies in its range: the first in the first range, the
// others in the additional range. A text not found is the bare target.
TEST(MakeEquation, EveryTextFoundHasTheTargetAsItsValue) {
    RandomStateGuard random;
    struct Case {
        const char* name;
        Settings setup;
    };
    const Case cases[] = {
        {"defaults", nullptr},
        {"three terms", [](CEqnGen& g) { g.m_bThreeTerm = 1; }},
        {"absolute values", [](CEqnGen& g) { g.m_bAbsolute = 1; }},
        {"absolute three terms",
         [](CEqnGen& g) {
             g.m_bAbsolute = 1;
             g.m_bThreeTerm = 1;
         }},
        {"ranges through zero", [](CEqnGen& g) { Ranges(g, -3, 12, 0, 6); }},
        {"ranges through zero, absolute three terms",
         [](CEqnGen& g) {
             Ranges(g, -3, 12, -2, 6);
             g.m_bAbsolute = 1;
             g.m_bThreeTerm = 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEqnGen gen = Generator(c.setup);
        for (int i = 0; i < 30; ++i) {
            random.Seed(Seed(i));
            for (int target = -30; target <= 100; ++target) {
                std::string text;
                if (gen.MakeEquation(target, text) == 0) {
                    EXPECT_EQ(text, std::to_string(target));
                    continue;
                }
                EXPECT_EQ(ValueOf(text, Reading::kLeftToRight), target) << text;
                EXPECT_EQ(ValueOf(text, Reading::kPrecedence), target) << text;
                const std::vector<std::int64_t> terms = TermsOf(text);
                ASSERT_GE(terms.size(), 2u) << text;
                EXPECT_LE(terms.size(), gen.m_bThreeTerm ? 3u : 2u) << text;
                EXPECT_GE(terms[0], gen.m_nFirstMin) << text;
                EXPECT_LE(terms[0], gen.m_nFirstMax) << text;
                for (std::size_t k = 1; k < terms.size(); ++k) {
                    EXPECT_GE(terms[k], gen.m_nAddMin) << text;
                    EXPECT_LE(terms[k], gen.m_nAddMax) << text;
                }
            }
        }
    }
}

}  // namespace

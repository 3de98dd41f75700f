/*
 * Evaluates equation texts to integers. Tokenize splits the text on single blanks into terms and
 * operators, turning the multiply and divide signs into x and /. Parser then runs a recursive
 * descent over the tokens. In left-to-right reading all four operators share one level; in
 * precedence reading x and / bind tighter. Malformed text, overflow, division by zero and uneven
 * division all give no value.
 */
#include "support/textvalue.h"

#include <charconv>

namespace {

struct Token {
    enum Kind { kNumber, kOperator, kOpenBar, kCloseBar } kind;
    std::int64_t number = 0;
    char op = 0;
};

bool ParseNumber(const std::string& body, const TextSigns& signs, std::int64_t& number) {
    // The variable a stands for its value, and fails when TextSigns supplies none.
    if (body == "a") {
        number = signs.variable.value_or(0);
        return signs.variable.has_value();
    }
    const char* end = body.data() + body.size();
    const auto [ptr, error] = std::from_chars(body.data(), end, number);
    // from_chars must consume the whole body, and it does not accept a leading plus. "-0" is
    // rejected, and so is an empty body, as in a piece made only of bars.
    return !body.empty() && error == std::errc() && ptr == end && body != "-0";
}

// Blank-separated pieces alternate between terms (with their bars) and single operators.
std::optional<std::vector<Token>> Tokenize(const std::string& text, TextSigns signs) {
    std::vector<Token> tokens;
    std::size_t start = 0;
    for (std::size_t index = 0;; ++index) {
        // When no blank is left, substr takes the rest. Two blanks in a row yield an empty piece,
        // which fails as a term or as an operator.
        const std::size_t blank = text.find(' ', start);
        std::string piece = text.substr(start, blank - start);
        // Pieces alternate: even indexes are terms, odd indexes are operators.
        if (index % 2 == 1) {
            const char op = piece.size() == 1 ? piece[0] : 0;
            if (op != '+' && op != '-' && op != signs.mul && op != signs.div) {
                return std::nullopt;
            }
            tokens.push_back({Token::kOperator, 0,
                              op == signs.mul   ? 'x'
                              : op == signs.div ? '/'
                                                : op});
        } else {
            // Leading bars become open tokens before the number and trailing bars close tokens
            // after it. For example, "||-3|" gives two opens, -3 and one close; the Parser checks
            // that they balance.
            std::size_t opens = 0;
            while (opens < piece.size() && piece[opens] == '|') {
                tokens.push_back({Token::kOpenBar});
                ++opens;
            }
            std::size_t closes = 0;
            // The bound closes + opens stops bars already counted as opening from being counted
            // again as closing.
            while (closes + opens < piece.size() && piece[piece.size() - 1 - closes] == '|') {
                ++closes;
            }
            Token number{Token::kNumber};
            if (!ParseNumber(piece.substr(opens, piece.size() - opens - closes), signs,
                             number.number)) {
                return std::nullopt;
            }
            tokens.push_back(number);
            tokens.insert(tokens.end(), closes, Token{Token::kCloseBar});
        }
        if (blank == std::string::npos) {
            // The text must end on a term, so "3 +" ends at an odd index and fails.
            return index % 2 == 0 ? std::optional(tokens) : std::nullopt;
        }
        start = blank + 1;
    }
}

class Parser {
public:
    Parser(std::vector<Token> tokens, Reading reading)
        : m_tokens(std::move(tokens)), m_reading(reading) {}

    std::optional<std::int64_t> Whole() {
        const std::int64_t value = Expression();
        // Every token must be used, so a stray closing bar, as in "3|", leaves tokens behind and
        // gives no value.
        if (m_failed || m_pos != m_tokens.size()) {
            return std::nullopt;
        }
        return value;
    }

private:
    std::int64_t Expression() {
        if (m_reading == Reading::kLeftToRight) {
            return Chain(&Parser::Operand, "+-x/");
        }
        return Chain(&Parser::Product, "+-");
    }

    std::int64_t Product() { return Chain(&Parser::Operand, "x/"); }

    // This folds from the left, so "8 - 2 - 1" is 5. Left-to-right reading gives "2 + 3 x 4" = 20,
    // while precedence reading gives 14.
    std::int64_t Chain(std::int64_t (Parser::*part)(), const std::string& ops) {
        std::int64_t value = (this->*part)();
        while (!m_failed && m_pos < m_tokens.size() && m_tokens[m_pos].kind == Token::kOperator &&
               ops.find(m_tokens[m_pos].op) != std::string::npos) {
            const char op = m_tokens[m_pos++].op;
            value = Apply(value, op, (this->*part)());
        }
        return value;
    }

    std::int64_t Operand() {
        if (m_pos >= m_tokens.size()) {
            return Fail();
        }
        const Token token = m_tokens[m_pos++];
        if (token.kind == Token::kNumber) {
            return token.number;
        }
        if (token.kind != Token::kOpenBar) {
            return Fail();
        }
        // An open bar recurses into a full Expression, so the chosen reading also applies inside
        // bars.
        const std::int64_t inner = Expression();
        if (m_pos >= m_tokens.size() || m_tokens[m_pos++].kind != Token::kCloseBar) {
            return Fail();
        }
        return inner < 0 ? -inner : inner;
    }

    std::int64_t Apply(std::int64_t left, char op, std::int64_t right) {
        std::int64_t result = 0;
        switch (op) {
            case '+':
                // On overflow the wrapped result is still returned, but m_failed stops Chain and
                // makes Whole discard it.
                m_failed |= __builtin_add_overflow(left, right, &result);
                return result;
            case '-':
                m_failed |= __builtin_sub_overflow(left, right, &result);
                return result;
            case 'x':
                m_failed |= __builtin_mul_overflow(left, right, &result);
                return result;
            default:
                // Dividing by -1 is done as a checked negation, because INT64_MIN / -1 cannot be
                // represented.
                if (right == -1) {
                    m_failed |= __builtin_sub_overflow(0, left, &result);
                    return result;
                }
                // Uneven division fails, so "7 / 2" has no value while "-6 / 3" gives -2.
                if (right == 0 || left % right != 0) {
                    return Fail();
                }
                return left / right;
        }
    }

    // The 0 returned is only a placeholder; once m_failed is set, no result is used.
    std::int64_t Fail() {
        m_failed = true;
        return 0;
    }

    std::vector<Token> m_tokens;
    Reading m_reading;
    std::size_t m_pos = 0;
    bool m_failed = false;
};

}  // namespace

std::optional<std::int64_t> ValueOf(const std::string& text, Reading reading, TextSigns signs) {
    std::optional<std::vector<Token>> tokens = Tokenize(text, signs);
    if (!tokens) {
        return std::nullopt;
    }
    return Parser(std::move(*tokens), reading).Whole();
}

// Only tokenization is checked, not bar balance or division, so "|-2| x 3" gives {-2, 3}. An a
// contributes the variable's value.
std::vector<std::int64_t> TermsOf(const std::string& text, TextSigns signs) {
    std::vector<std::int64_t> terms;
    if (const std::optional<std::vector<Token>> tokens = Tokenize(text, signs)) {
        for (const Token& token : *tokens) {
            if (token.kind == Token::kNumber) {
                terms.push_back(token.number);
            }
        }
    }
    return terms;
}

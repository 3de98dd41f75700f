#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Reads an equation text the way a player would: integer terms (a minus sign belongs to the
// number), one blank each side of every operator, absolute-value bars around a part.
enum class Reading { kLeftToRight, kPrecedence };

struct TextSigns {
    char mul = 'x';
    char div = '\xF7';
    // The value the variable a stands for; without one, a text holding a is not well formed.
    std::optional<std::int64_t> variable;
};

// No value for a text that is not well formed, divides by zero or unevenly, or overflows.
std::optional<std::int64_t> ValueOf(const std::string& text, Reading reading, TextSigns signs = {});

// The terms in the order they stand; empty for a text that is not well formed.
std::vector<std::int64_t> TermsOf(const std::string& text, TextSigns signs = {});

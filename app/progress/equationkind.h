#pragma once

#include <array>
#include <string_view>

// The kinds of equation the progress report tells apart.
enum class EquationKind { kAdd, kSubtract, kMultiply, kDivide, kAbsolute, kThreeTerm };
constexpr std::size_t kEquationKinds = 6;
constexpr std::array<EquationKind, kEquationKinds> kAllEquationKinds = {
    EquationKind::kAdd,    EquationKind::kSubtract, EquationKind::kMultiply,
    EquationKind::kDivide, EquationKind::kAbsolute, EquationKind::kThreeTerm};

// The kind of a bug's label ("4 + a", "|3 - 7|", "12 \xF7 3", "2 x 3 + 1"): terms stand between
// single spaces, so every second word is an operator. Two operators make a three-term
// equation, bars an absolute value; else the operator decides: '+', '-', and of the others
// 'x', '*' and the multiplication sign multiply while any other sign divides.
EquationKind KindOf(std::string_view label);

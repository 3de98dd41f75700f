/*
 * Tells an equation's kind from a bug's label by splitting the label at single spaces. Five or
 * more words mean three terms, a bar means an absolute value, and otherwise the second word, the
 * operator, picks the kind.
 */
#include "app/progress/equationkind.h"

#include <vector>

namespace {

std::vector<std::string_view> Words(std::string_view label) {
    std::vector<std::string_view> words;
    while (!label.empty()) {
        const std::size_t nSpace = label.find(' ');
        words.push_back(label.substr(0, nSpace));
        // The last word has no space after it, so npos ends the loop. Two spaces in a row yield an
        // empty word.
        label = nSpace == std::string_view::npos ? std::string_view{} : label.substr(nSpace + 1);
    }
    return words;
}

EquationKind KindOfSign(std::string_view sign) {
    if (sign == "+") {
        return EquationKind::kAdd;
    }
    if (sign == "-") {
        return EquationKind::kSubtract;
    }
    if (sign == "x" || sign == "X" || sign == "*" || sign == "\xD7") {
        return EquationKind::kMultiply;
    }
    return EquationKind::kDivide;
}

}  // namespace

EquationKind KindOf(std::string_view label) {
    const std::vector<std::string_view> words = Words(label);
    if (words.size() >= 5) {
        return EquationKind::kThreeTerm;
    }
    if (label.find('|') != std::string_view::npos) {
        return EquationKind::kAbsolute;
    }
    // A one-word label has no operator and counts as addition.
    return words.size() >= 2 ? KindOfSign(words[1]) : EquationKind::kAdd;
}

#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The variable of a level's equations and where it may stand in an equation text.
constexpr char kVariable = 'a';

// A term of its own: blanks on both sides, or at an end of the text with a blank beside it.
// A neighbour outside the text is no blank.
bool StandsAlone(const std::string& strText, std::size_t k);

// Writes a over the first occurrence of cDigit when it stands alone; true when it did.
bool PutVariable(std::string& strText, char cDigit);

// The digit of a one-digit first term ("7 + 2"), if the text begins with one.
std::optional<char> LeadingDigit(const std::string& strText);

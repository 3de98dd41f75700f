#pragma once

#include <string>
#include <string_view>

// The Windows-1252 code page the game's texts are kept in, one character at a time.

// The Unicode character of a byte; the five unassigned bytes give U+FFFD.
char16_t UnicodeOf1252(unsigned char byte);
// The byte of a Unicode character; a character the code page does not hold gives '?'.
char Windows1252Of(char32_t code);
// Text in the code page as UTF-8, for what the system shows outside the game's own drawing.
std::string Utf8From1252(std::string_view text);

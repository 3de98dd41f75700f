#pragma once

// The Windows-1252 code page the game's texts are kept in, one character at a time.

// The Unicode character of a byte; the five unassigned bytes give U+FFFD.
char16_t UnicodeOf1252(unsigned char byte);
// The byte of a Unicode character; a character the code page does not hold gives '?'.
char Windows1252Of(char32_t code);

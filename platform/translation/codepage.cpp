/*
 * Converts between Windows-1252 and Unicode one character at a time. Only bytes 0x80 to 0x9F go
 * through the table; every other byte keeps its own value as its code.
 */
#include "platform/translation/codepage.h"

#include <array>
#include <cstddef>

namespace {

// Bytes 0x80 to 0x9F; the rest of Windows-1252 is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

}  // namespace

char16_t UnicodeOf1252(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

char Windows1252Of(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        return static_cast<char>(code);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        // U+FFFD marks an unassigned slot in the table, so it is skipped and ends as '?' instead
        // of becoming such a byte.
        if (kHighControls[i] == code && code != 0xFFFD) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

std::string Utf8From1252(std::string_view text) {
    std::string utf8;
    // Only a lower bound: each byte becomes one to three UTF-8 bytes.
    utf8.reserve(text.size());
    for (const char byte : text) {
        const char16_t code = UnicodeOf1252(static_cast<unsigned char>(byte));
        if (code < 0x80) {
            utf8 += static_cast<char>(code);
        } else if (code < 0x800) {
            utf8 += static_cast<char>(0xC0 | (code >> 6));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (code >> 12));
            utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

// Unsigned integers as little-endian bytes, the order of the game's files and of WAVE data.

// The value in the sizeof(T) bytes at `bytes`, which the caller has checked lie in the data.
template <std::unsigned_integral T>
T ReadLittleEndian(const std::uint8_t* bytes) {
    T value = 0;
    for (std::size_t i = sizeof(T); i-- > 0;) {
        value = static_cast<T>(value << 8 | bytes[i]);
    }
    return value;
}

// Writes `value` over the sizeof(T) bytes at `bytes`.
template <std::unsigned_integral T>
void WriteLittleEndian(T value, std::uint8_t* bytes) {
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// Adds `value` at the end of `out`.
template <std::unsigned_integral T>
void AppendLittleEndian(std::vector<std::uint8_t>& out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

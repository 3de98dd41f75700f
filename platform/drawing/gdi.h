#pragma once

#include <cstdint>

// Raster operations of block transfers.
constexpr std::uint32_t SRCCOPY = 0x00CC0020;       // dest = source
constexpr std::uint32_t SRCAND = 0x008800C6;        // dest = dest AND source
constexpr std::uint32_t SRCINVERT = 0x00660046;     // dest = dest XOR source
constexpr std::uint32_t DSTANDNOTSRC = 0x00220326;  // dest = dest AND NOT source

// Text drawing formats.
constexpr unsigned DT_CENTER = 0x0001;
constexpr unsigned DT_VCENTER = 0x0004;
constexpr unsigned DT_SINGLELINE = 0x0020;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Pen styles.
constexpr int PS_SOLID = 0;

// Mapping modes; only the pixel mode exists here.
constexpr int MM_TEXT = 1;

#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A canonical WAVE file of unsigned 8-bit mono PCM at `rate` hertz: a 44-byte header (RIFF, a
// 16-byte "fmt " chunk, "data") and the samples as they are. An odd sample count gets no pad
// byte, so the file is exactly 44 + samples.size() bytes; ParseWave reads it back.
std::vector<std::uint8_t> MakeWaveFile(std::uint32_t rate, std::span<const std::uint8_t> samples);

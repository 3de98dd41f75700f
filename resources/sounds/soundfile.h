#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "sound.h"

// The sound as a canonical WAVE file (MakeWaveFile): unsigned 8-bit mono PCM, one byte per
// sample, exactly 44 + Size() bytes. Samples are clipped to the byte range 9..247, which keeps a
// finished sound (peak below 1) well clear of the rails.
std::vector<std::uint8_t> EncodeWave(const Sound& sound);

// Writes `bytes` to `path`; false when the file cannot be written.
bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

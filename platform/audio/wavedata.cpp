#include "platform/audio/wavedata.h"

#include <algorithm>
#include <cstring>

#include "platform/storage/littleendian.h"

namespace {
// Reads at fixed offsets; the caller has checked that they lie inside the data.
std::uint32_t Get32(const std::uint8_t* p) {
    return ReadLittleEndian<std::uint32_t>(p);
}

std::uint16_t Get16(const std::uint8_t* p) {
    return ReadLittleEndian<std::uint16_t>(p);
}

bool IsTag(const std::uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

struct Format {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint16_t blockAlign;
    std::uint16_t bits;
};

constexpr std::size_t kRiffHeader = 12;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kFmtSize = 16;

bool IsPcm8Mono(const Format& f) {
    return f.encoding == 1 && f.channels == 1 && f.bits == 8 && f.blockAlign == 1 &&
           f.rate >= 1000 && f.rate <= 192000;
}

Format ReadFormat(const std::uint8_t* body) {
    return {Get16(body), Get16(body + 2), Get32(body + 4), Get16(body + 12), Get16(body + 14)};
}

// The end of the RIFF form: what its size field says, but never past the bytes at hand.
std::size_t FormEnd(const std::uint8_t* bytes, std::size_t size) {
    const std::uint64_t declared = std::uint64_t{Get32(bytes + 4)} + kChunkHeader;
    return static_cast<std::size_t>(std::min<std::uint64_t>(declared, size));
}
}  // namespace

std::optional<WaveData> ParseWave(const std::uint8_t* bytes, std::size_t size) {
    if (bytes == nullptr || size < kRiffHeader || !IsTag(bytes, "RIFF") ||
        !IsTag(bytes + 8, "WAVE")) {
        return std::nullopt;
    }
    const std::size_t end = FormEnd(bytes, size);
    if (end < kRiffHeader) {
        return std::nullopt;
    }
    std::optional<Format> format;
    std::size_t pos = kRiffHeader;
    while (end - pos >= kChunkHeader) {
        const std::uint8_t* chunk = bytes + pos;
        const std::size_t length = Get32(chunk + 4);
        const std::size_t room = end - pos - kChunkHeader;
        if (length > room) {
            return std::nullopt;
        }
        const std::uint8_t* body = chunk + kChunkHeader;
        if (IsTag(chunk, "fmt ")) {
            if (length < kFmtSize || !IsPcm8Mono(ReadFormat(body))) {
                return std::nullopt;
            }
            format = ReadFormat(body);
        } else if (IsTag(chunk, "data")) {
            if (!format || length > kMaxWaveSamples) {
                return std::nullopt;
            }
            return WaveData{format->rate, {body, length}};
        }
        // Chunks are padded to an even length; a pad byte missing at the very end is no harm.
        pos += kChunkHeader + std::min(length + (length & 1u), room);
    }
    return std::nullopt;
}

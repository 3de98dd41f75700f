#include "wavefile.h"

#include "platform/storage/littleendian.h"

namespace {
constexpr std::uint32_t kHeaderBytes = 44;
constexpr std::uint32_t kFormatBytes = 16;
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kMono = 1;
constexpr std::uint16_t kBitsPerSample = 8;

// Byte by byte: GCC 12 warns falsely about a range insert into a reserved vector.
void AppendTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}
}  // namespace

std::vector<std::uint8_t> MakeWaveFile(std::uint32_t rate, std::span<const std::uint8_t> samples) {
    const auto size = static_cast<std::uint32_t>(samples.size());
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes + size);
    AppendTag(out, "RIFF");
    AppendLittleEndian(out, kHeaderBytes - 8 + size);
    AppendTag(out, "WAVE");
    AppendTag(out, "fmt ");
    AppendLittleEndian(out, kFormatBytes);
    AppendLittleEndian(out, kPcm);
    AppendLittleEndian(out, kMono);
    AppendLittleEndian(out, rate);
    AppendLittleEndian(out, rate);              // bytes per second: one byte a sample
    AppendLittleEndian(out, std::uint16_t{1});  // bytes per sample frame
    AppendLittleEndian(out, kBitsPerSample);
    AppendTag(out, "data");
    AppendLittleEndian(out, size);
    for (const std::uint8_t sample : samples) {
        out.push_back(sample);
    }
    return out;
}

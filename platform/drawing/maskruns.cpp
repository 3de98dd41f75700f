/*
 * Turns a colour picture and its mask into runs of pixels per row, each run to be copied or XORed,
 * and drops the runs that leave the destination alone. All runs go into one vector. m_rowStarts
 * starts with 0 and gets the run count after every row, so row r's runs lie between entries r and
 * r+1.
 */
#include "platform/drawing/maskruns.h"

#include "platform/drawing/bitmap.h"

namespace {

constexpr std::uint32_t kRgbMask = 0x00FFFFFF;

enum class Effect { keep, copy, invert };

Effect EffectAt(const std::uint32_t* picture, const std::uint32_t* mask, int x) {
    if (mask[x] == 0) {
        return Effect::copy;
    }
    // A white mask keeps the destination only where the picture's RGB is zero; the top byte is
    // ignored.
    return (picture[x] & kRgbMask) == 0 ? Effect::keep : Effect::invert;
}

}  // namespace

CMaskRuns::CMaskRuns(const CBitmap& xorImage, const CBitmap& mask) {
    for (int y = 0; y < xorImage.Height(); ++y) {
        const std::uint32_t* picture =
            xorImage.Bits() + static_cast<std::size_t>(y) * xorImage.Width();
        const std::uint32_t* bits = mask.Bits() + static_cast<std::size_t>(y) * mask.Width();
        int x = 0;
        while (x < xorImage.Width()) {
            const Effect effect = EffectAt(picture, bits, x);
            const int start = x;
            while (x < xorImage.Width() && EffectAt(picture, bits, x) == effect) {
                ++x;
            }
            if (effect != Effect::keep) {
                AddRun(start, x, effect == Effect::copy ? copy : invert);
            }
        }
        m_rowStarts.push_back(m_runs.size());
    }
}

void CMaskRuns::AddRun(int start, int end, Kind kind) {
    m_runs.push_back(Run{start, end, kind});
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/drawing/geometry.h"

class CBitmap;

// How much of each pixel a drawn text covers, 0 to 255, row by row, over the smallest box
// around what it covers, which lies at (left, top) in the text's rectangle; with how far before
// and above the rectangle's corner a line of it may start, and the height DrawText reports.
struct TextMask {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    CPoint overhang;
    int drawnHeight = 0;
    std::vector<std::uint8_t> coverage;
};

// Lays `color` over the target where the mask covers it, its rectangle's corner at (rectX,
// rectY), clipped to the target, with the rounding of Qt's own text blending, so that a text
// drawn from its mask is pixel for pixel the text Qt draws.
void BlendTextMask(CBitmap& target, const TextMask& mask, int rectX, int rectY, COLORREF color);

// What decides a text's coverage: its face, its characters, its rectangle's size and its format.
struct TextMaskKey {
    std::string family;
    bool bold = false;
    int pixelSize = 0;
    std::string text;
    int width = 0;
    int height = 0;
    unsigned format = 0;
    bool operator==(const TextMaskKey&) const = default;
};

// The masks of the texts drawn lately. A frame draws the same labels until the next deal, so
// each is rasterised again from its mask; a text is masked the second time it is drawn, so that
// one shown once (a count that changes every frame) costs no mask. The cache starts over when
// it holds kMaxMasks texts, which bounds its memory however many different texts a long game
// shows.
class CTextMaskCache {
public:
    static constexpr std::size_t kMaxMasks = 256;
    // Rectangles larger than this are drawn without a mask.
    static constexpr std::int64_t kMaxMaskPixels = std::int64_t{1} << 18;

    const TextMask* Find(const TextMaskKey& key) const;
    // True when the text was drawn before without a mask; remembers it otherwise.
    bool SeenBefore(const TextMaskKey& key);
    const TextMask& Insert(TextMaskKey key, TextMask mask);

private:
    struct KeyHash {
        std::size_t operator()(const TextMaskKey& key) const;
    };
    void MakeRoom();

    std::unordered_map<TextMaskKey, TextMask, KeyHash> m_masks;
    std::unordered_set<TextMaskKey, KeyHash> m_seen;
};

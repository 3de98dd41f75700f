/*
 * Checks that a 640 x 422 bitmap gets pixel memory aligned to a huge page and still sets and reads
 * pixels like a small one, and that a size near SIZE_MAX throws bad_alloc.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <new>

#include "platform/drawing/bitmap.h"
#include "platform/drawing/hugepages.h"

namespace {

// 2 << 20 is 2,097,152 bytes, a 2 MiB page.
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

TEST(HugePages, ThePondsBigPicturesStartOnAHugePageAndWorkAsAnyOther) {
    CBitmap picture;
    ASSERT_TRUE(picture.CreateCompatibleBitmap(nullptr, 640, 422));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(picture.Bits()) % kHugePage, 0u);
    picture.SetPixel(639, 421, 0xFF123456);
    EXPECT_EQ(picture.Pixel(639, 421), 0xFF123456u);
    // A pixel never set reads as opaque black.
    EXPECT_EQ(picture.Pixel(0, 0), 0xFF000000u);

    CBitmap sprite;
    ASSERT_TRUE(sprite.CreateCompatibleBitmap(nullptr, 32, 32));
    sprite.SetPixel(31, 31, 0xFF654321);
    EXPECT_EQ(sprite.Pixel(31, 31), 0xFF654321u);
}

TEST(HugePages, ASizeNearTheEndOfTheAddressSpaceIsRefusedNotWrappedAround) {
    // Rounded up to a page multiple, this size would wrap past zero to a small number.
    EXPECT_THROW(AllocateHugePages(SIZE_MAX - 5), std::bad_alloc);
}

}  // namespace

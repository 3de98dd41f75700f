#pragma once

#include <cstddef>

// Memory for large pixel surfaces on 2 MB pages where the system offers them. A frame copies
// rows of the pond's big pictures; on 4 KB pages each row of a copy is a fresh address
// translation, and after the idle 100 ms between frames those cost more than the copy itself.
// Blocks under kHugePageMinBytes come from the ordinary heap.
inline constexpr std::size_t kHugePageMinBytes = std::size_t{1} << 20;

void* AllocateHugePages(std::size_t bytes);
void FreeHugePages(void* p, std::size_t bytes);

// A standard allocator over those two, for the pixel vector of a bitmap.
template <class T>
class CHugePageAllocator {
public:
    using value_type = T;

    CHugePageAllocator() = default;
    template <class U>
    CHugePageAllocator(const CHugePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(AllocateHugePages(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FreeHugePages(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const CHugePageAllocator<U>&) const noexcept {
        return true;
    }
};

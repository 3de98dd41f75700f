/*
 * Serves pixel memory: blocks under kHugePageMinBytes come from the ordinary heap, larger ones
 * from aligned_alloc in whole 2 MB pages with huge-page advice. FreeHugePages must be given the
 * same byte count so that it picks the matching release.
 */
#include "platform/drawing/hugepages.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

void* AllocateHugePages(std::size_t bytes) {
    if (bytes < kHugePageMinBytes) {
        return ::operator new(bytes);
    }
    if (bytes > SIZE_MAX - kHugePage) {
        throw std::bad_alloc();
    }
    // aligned_alloc wants a size that is a multiple of its alignment, so 3 MB rounds up to 4 MB;
    // the check above keeps this sum from overflowing.
    const std::size_t size = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* p = std::aligned_alloc(kHugePage, size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    // Only advice: without huge pages the block works as any other.
    madvise(p, size, MADV_HUGEPAGE);
    return p;
}

void FreeHugePages(void* p, std::size_t bytes) {
    if (bytes < kHugePageMinBytes) {
        ::operator delete(p);
    } else {
        std::free(p);
    }
}

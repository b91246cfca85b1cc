#include "engine/platform/Heap.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>

namespace hx {
namespace {

size_t mappedBlocks() {
    return mallinfo2().hblks;
}

// Keeps the compiler from leaving out an allocation that nothing reads.
void* volatile kept = nullptr;

TEST(Heap, KeepsTheRenderersBinsOnTheHeapAndMapsLargerBlocksOnTheirOwn) {
    prepareHeap();
    const size_t before = mappedBlocks();
    // One block of the software renderer's bins: 64 KB, a count and a link.
    void* bin = std::malloc((64 << 10) + 16);
    kept = bin;
    EXPECT_EQ(mappedBlocks(), before);
    // A block is mapped only where the heap has no room for it already: a picture of 768x768 in colour, with its
    // smaller levels, beyond all that the heap holds free.
    void* picture = std::malloc(768 * 768 * 4 * 4 / 3 + mallinfo2().fordblks);
    kept = picture;
    EXPECT_EQ(mappedBlocks(), before + 1);
    std::free(picture);
    EXPECT_EQ(mappedBlocks(), before);
    std::free(bin);
}

}  // namespace
}  // namespace hx
#endif

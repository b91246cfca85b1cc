#include "engine/platform/Heap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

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
    // Blocks of the software renderer's bins, each of 64 KB with a count and a link: more of them than the heap holds
    // free, so that it must grow for the last.
    std::vector<void*> bins;
    for (size_t taken = 0, room = mallinfo2().fordblks; taken <= room + (1 << 20); taken += 64 << 10) {
        bins.push_back(std::malloc((64 << 10) + 16));
    }
    kept = bins.back();
    EXPECT_EQ(mappedBlocks(), before);
    // A block is mapped only where the heap has no room for it already: a picture of 768x768 in colour, with its
    // smaller levels, beyond all that the heap holds free.
    void* picture = std::malloc(768 * 768 * 4 * 4 / 3 + mallinfo2().fordblks);
    kept = picture;
    EXPECT_EQ(mappedBlocks(), before + 1);
    std::free(picture);
    EXPECT_EQ(mappedBlocks(), before);
    for (void* bin : bins) std::free(bin);
}

}  // namespace
}  // namespace hx
#endif

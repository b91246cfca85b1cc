#include "engine/platform/Heap.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <sys/mman.h>
#define HX_TUNES_HEAP
#endif

namespace hx {

void prepareHeap() {
#ifdef HX_TUNES_HEAP
    constexpr int expectedBytes = 256 << 20;
    constexpr uintptr_t largePage = 2 << 20;
    static bool prepared = false;
    if (std::exchange(prepared, true)) return;

    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * expectedBytes);
    // The advice stays on these addresses after the block has gone back to the allocator.
    void* block = std::malloc(expectedBytes);
    if (!block) return;
    const uintptr_t firstPage = (reinterpret_cast<uintptr_t>(block) + largePage - 1) / largePage * largePage;
    madvise(reinterpret_cast<void*>(firstPage), expectedBytes - largePage, MADV_HUGEPAGE);
    std::free(block);
#endif
}

void releaseHeapSlack() {
#ifdef HX_TUNES_HEAP
    malloc_trim(0);
#endif
}

}  // namespace hx

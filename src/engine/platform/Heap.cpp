#include "engine/platform/Heap.h"

#include <cstdint>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#define HX_TUNES_HEAP
#endif

namespace hx {

#ifdef HX_TUNES_HEAP
namespace {

// The software renderer bins each frame's triangles in blocks of 64 KB and a few bytes, which it takes and frees again
// in every frame: those stay on the heap, where they cost no call to the system. A larger block (a picture, a buffer,
// the sound's voices, what decoding and compiling hold for a while) is mapped on its own and goes back to the system
// when it is freed. On the heap it would leave a hole, which the frames' blocks then wander through until all of it is
// resident again; and a block mapped on its own arrives cleared, so that room taken cleared and never written costs
// nothing.
constexpr int mappedFrom = 66 << 10;
constexpr int keptBytes = 512 << 20;

}  // namespace
#endif

void prepareHeap() {
#ifdef HX_TUNES_HEAP
    static bool prepared = false;
    if (std::exchange(prepared, true)) return;
    mallopt(M_TRIM_THRESHOLD, keptBytes);
    mallopt(M_MMAP_THRESHOLD, mappedFrom);
#endif
}

void releaseHeapSlack() {
#ifdef HX_TUNES_HEAP
    malloc_trim(0);
#endif
}

void releasePages(std::span<std::byte> memory) {
#ifdef __linux__
    static const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<uintptr_t>(memory.data()), end = begin + memory.size();
    const uintptr_t first = (begin + page - 1) / page * page, last = end / page * page;
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
#else
    (void)memory;
#endif
}

}  // namespace hx

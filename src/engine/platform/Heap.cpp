#include "engine/platform/Heap.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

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

#ifdef __linux__
namespace {

uintptr_t pageSize() {
    static const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    return page;
}

#ifndef __SANITIZE_ADDRESS__
struct Mapping {
    uintptr_t begin = 0, end = 0;
    auto operator<=>(const Mapping&) const = default;
};

/// The process's private mappings that no file and no name stand behind, as the allocator maps large blocks.
std::vector<Mapping> anonymousMappings() {
    std::vector<Mapping> found;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        Mapping mapping;
        char permissions[5] = {};
        unsigned long offset = 0, inode = 0;
        int nameAt = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx %4s %lx %*s %lu %n", &mapping.begin, &mapping.end, permissions, &offset,
                        &inode, &nameAt) < 5) {
            continue;
        }
        const bool named = nameAt > 0 && static_cast<size_t>(nameAt) < line.size();
        if (std::string_view(permissions) == "rw-p" && inode == 0 && !named) found.push_back(mapping);
    }
    std::ranges::sort(found);
    return found;
}

/// The runs of resident pages of at least `leastBytes` within the mapping: blocks that were written whole, unlike a
/// thread's stack. Blocks mapped one beside the other may have joined into one mapping.
std::vector<std::span<std::byte>> writtenRuns(const Mapping& mapping, size_t leastBytes) {
    std::vector<unsigned char> resident((mapping.end - mapping.begin) / pageSize());
    std::vector<std::span<std::byte>> runs;
    if (mincore(reinterpret_cast<void*>(mapping.begin), mapping.end - mapping.begin, resident.data()) != 0) return runs;
    for (size_t page = 0; page < resident.size();) {
        const size_t first = page;
        while (page < resident.size() && (resident[page] & 1) != 0) ++page;
        if ((page - first) * pageSize() >= leastBytes) {
            runs.emplace_back(reinterpret_cast<std::byte*>(mapping.begin + first * pageSize()),
                              (page - first) * pageSize());
        }
        if (page == first) ++page;
    }
    return runs;
}
#endif

}  // namespace
#endif

void releaseClearedPages(std::span<std::byte> memory) {
#ifdef __linux__
    const uintptr_t page = pageSize();
    const auto begin = reinterpret_cast<uintptr_t>(memory.data()), end = begin + memory.size();
    const uintptr_t first = (begin + page - 1) / page * page, last = end / page * page;
    // Runs of cleared pages go back together.
    uintptr_t run = first;
    const auto giveBack = [&](uintptr_t upTo) {
        if (upTo > run) madvise(reinterpret_cast<void*>(run), upTo - run, MADV_DONTNEED);
    };
    for (uintptr_t at = first; at < last; at += page) {
        const auto* words = reinterpret_cast<const uint64_t*>(at);
        if (std::all_of(words, words + page / sizeof(uint64_t), [](uint64_t word) { return word == 0; })) continue;
        giveBack(at);
        run = at + page;
    }
    giveBack(last);
#else
    (void)memory;
#endif
}

void releaseRoomClearedBy(const std::function<void()>& make, size_t leastBytes) {
    // Under the address sanitizer blocks come with guards around them, which must not be read.
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
    const std::vector<Mapping> before = anonymousMappings();
    make();
    // A new block may have joined a mapping beside it: only what was mapped meanwhile counts.
    std::vector<Mapping> added;
    for (const Mapping& mapping : anonymousMappings()) {
        uintptr_t from = mapping.begin;
        for (const Mapping& old : before) {
            if (old.end <= from || old.begin >= mapping.end) continue;
            if (old.begin > from) added.push_back({from, old.begin});
            from = std::max(from, old.end);
        }
        if (from < mapping.end) added.push_back({from, mapping.end});
    }
    for (const Mapping& mapping : added) {
        for (std::span<std::byte> run : writtenRuns(mapping, leastBytes)) releaseClearedPages(run);
    }
#else
    make();
    (void)leastBytes;
#endif
}

void releasePages(std::span<std::byte> memory) {
#ifdef __linux__
    const uintptr_t page = pageSize();
    const auto begin = reinterpret_cast<uintptr_t>(memory.data()), end = begin + memory.size();
    const uintptr_t first = (begin + page - 1) / page * page, last = end / page * page;
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
#else
    (void)memory;
#endif
}

}  // namespace hx

#include "engine/platform/Heap.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <new>
#include <string>
#include <utility>
#include <vector>

#ifdef __linux__
#include <dlfcn.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#define HX_TUNES_HEAP
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define HX_UNDER_SANITIZER
#endif
#endif
#if defined(HX_TUNES_HEAP) && defined(__linux__) && !defined(__SANITIZE_THREAD__) && !defined(HX_UNDER_SANITIZER)
#define HX_POOLS_BIN_BLOCKS
#endif

namespace hx {

#ifdef HX_TUNES_HEAP
namespace {

// The software renderer bins each frame's triangles in blocks of 64 KB and a few bytes, which it takes and frees again
// in every frame: those come from room of their own (below), where they cost no call to the system. A larger block (a
// picture, a buffer, the sound's voices, what decoding and compiling hold for a while) is mapped on its own and goes
// back to the system when it is freed. On the heap it would leave a hole, which the frames' blocks then wander through
// until all of it is resident again; and a block mapped on its own arrives cleared, so that room taken cleared and
// never written costs nothing.
constexpr int mappedFrom = 66 << 10;
constexpr int keptBytes = 512 << 20;

}  // namespace
#endif

#ifdef HX_POOLS_BIN_BLOCKS
namespace {

uintptr_t pageSize();

/// What the software renderer takes for each of its blocks: 64 KB, and what it keeps of the block beside them.
constexpr size_t binBlockBytes = (64 << 10) + 16;

/// The software renderer's blocks, which come from room of their own once the heap is prepared. On the heap, among the
/// small blocks that the steps between frames keep, their room breaks up and the heap's top climbs; mapped one by one,
/// they would cost every frame some hundred calls to the system and the faults of their pages. Here a block given back
/// is the next one taken, so only as many are resident as were ever taken at once.
class BinBlockPool {
public:
    /// Room for 16,000 blocks, of which only what is written is resident.
    static constexpr size_t room = size_t{1} << 30;

    void open() {
        if (begin_.load(std::memory_order_acquire)) return;
        void* mapped = mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (mapped == MAP_FAILED) return;
        fresh_ = static_cast<std::byte*>(mapped);
        begin_.store(fresh_, std::memory_order_release);
    }

    bool holds(const void* memory) const {
        const std::byte* begin = begin_.load(std::memory_order_acquire);
        const auto* at = static_cast<const std::byte*>(memory);
        return begin && at >= begin && at < begin + room;
    }

    /// Nothing once the room is used up, or before it is opened.
    void* take() {
        std::byte* begin = begin_.load(std::memory_order_acquire);
        if (!begin) return nullptr;
        const Locked locked(*this);
        if (FreeBlock* block = free_) {
            free_ = block->next;
            return block;
        }
        if (fresh_ + binBlockBytes > begin + room) return nullptr;
        return std::exchange(fresh_, fresh_ + binBlockBytes);
    }

    void give(void* memory) {
        const Locked locked(*this);
        free_ = new (memory) FreeBlock{free_};
    }

    /// Gives back to the system the pages that lie wholly within the blocks given back.
    void releaseFree() {
        const Locked locked(*this);
        const uintptr_t page = pageSize();
        for (FreeBlock* block = free_; block; block = block->next) {
            const auto begin = reinterpret_cast<uintptr_t>(block + 1),
                       end = reinterpret_cast<uintptr_t>(block) + binBlockBytes;
            const uintptr_t first = (begin + page - 1) / page * page, last = end / page * page;
            if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
        }
    }

    void lock() {
        while (busy_.test_and_set(std::memory_order_acquire)) busy_.wait(true, std::memory_order_relaxed);
    }

    void unlock() {
        busy_.clear(std::memory_order_release);
        busy_.notify_one();
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    class Locked {
    public:
        explicit Locked(BinBlockPool& pool) : pool_(pool) { pool_.lock(); }
        Locked(const Locked&) = delete;
        ~Locked() { pool_.unlock(); }

    private:
        BinBlockPool& pool_;
    };

    std::atomic<std::byte*> begin_{nullptr};
    std::atomic_flag busy_;
    /// Below it, every block has been taken once.
    std::byte* fresh_ = nullptr;
    FreeBlock* free_ = nullptr;
};

// Constant-initialised, so that it works before any constructor has run.
constinit BinBlockPool binBlocks;

}  // namespace

extern "C" {

void* __libc_malloc(size_t size);
void __libc_free(void* memory);
void* __libc_realloc(void* memory, size_t size);

void* malloc(size_t size) {
    if (size == binBlockBytes) {
        if (void* block = binBlocks.take()) return block;
    }
    return __libc_malloc(size);
}

void free(void* memory) {
    if (binBlocks.holds(memory)) return binBlocks.give(memory);
    __libc_free(memory);
}

void* realloc(void* memory, size_t size) {
    if (!binBlocks.holds(memory)) return __libc_realloc(memory, size);
    if (size == 0) {
        binBlocks.give(memory);
        return nullptr;
    }
    void* moved = malloc(size);
    if (moved) {
        std::memcpy(moved, memory, std::min(size, binBlockBytes));
        binBlocks.give(memory);
    }
    return moved;
}

void* reallocarray(void* memory, size_t count, size_t size) {
    size_t bytes = 0;
    if (__builtin_mul_overflow(count, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(memory, bytes);
}

size_t malloc_usable_size(void* memory) {
    if (binBlocks.holds(memory)) return binBlockBytes;
    using Measure = size_t (*)(void*);
    static const auto measure = reinterpret_cast<Measure>(dlsym(RTLD_NEXT, "malloc_usable_size"));
    return measure ? measure(memory) : 0;
}

}  // extern "C"
#endif

void prepareHeap() {
#ifdef HX_TUNES_HEAP
    static bool prepared = false;
    if (std::exchange(prepared, true)) return;
    mallopt(M_TRIM_THRESHOLD, keptBytes);
    mallopt(M_MMAP_THRESHOLD, mappedFrom);
#endif
#ifdef HX_POOLS_BIN_BLOCKS
    binBlocks.open();
    // A child forked while another thread takes or gives a block must not find the pool locked for good.
    pthread_atfork([] { binBlocks.lock(); }, [] { binBlocks.unlock(); }, [] { binBlocks.unlock(); });
#endif
}

void releaseHeapSlack() {
#ifdef HX_TUNES_HEAP
    malloc_trim(0);
#endif
#ifdef HX_POOLS_BIN_BLOCKS
    binBlocks.releaseFree();
#endif
}

size_t pooledBlockBytes() {
#ifdef HX_POOLS_BIN_BLOCKS
    return binBlockBytes;
#else
    return 0;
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

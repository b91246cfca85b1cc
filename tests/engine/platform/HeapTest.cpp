#include "engine/platform/Heap.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hx {
namespace {

/// Room mapped on its own, as the allocator maps a large block, and every page of it written.
class Block {
public:
    explicit Block(size_t pages) : size_(pages * pageSize()) {
        memory_ =
            static_cast<std::byte*>(mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        std::memset(memory_, 0, size_);
    }
    Block(const Block&) = delete;
    ~Block() { munmap(memory_, size_); }

    static size_t pageSize() { return static_cast<size_t>(sysconf(_SC_PAGESIZE)); }
    std::byte* page(size_t index) const { return memory_ + index * pageSize(); }
    std::span<std::byte> all() const { return {memory_, size_}; }

    std::vector<bool> resident() const {
        std::vector<unsigned char> pages(size_ / pageSize());
        mincore(memory_, size_, pages.data());
        return {pages.begin(), pages.end()};
    }

private:
    size_t size_;
    std::byte* memory_;
};

TEST(ClearedPages, GoBackWhileWhatIsWrittenStays) {
    Block block(4);
    block.page(1)[100] = std::byte{7};
    block.page(3)[block.pageSize() - 1] = std::byte{9};
    releaseClearedPages(block.all());
    EXPECT_EQ(block.resident(), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(block.page(1)[100], std::byte{7});
    EXPECT_EQ(block.page(3)[block.pageSize() - 1], std::byte{9});
    EXPECT_EQ(block.page(0)[0], std::byte{0});
}

TEST(ClearedPages, OnlyOfLargeBlocksMappedAndWrittenWholeMeanwhile) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's guards around blocks are not read";
#endif
    const size_t least = 64 * Block::pageSize();
    Block before(64);
    std::optional<Block> large;
    std::byte* unwritten = nullptr;
    releaseRoomClearedBy(
        [&] {
            large.emplace(64);
            large->page(0)[0] = std::byte{1};
            // A thread's stack, say, of which the thread has touched a page.
            unwritten = static_cast<std::byte*>(
                mmap(nullptr, least, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
            unwritten[0] = std::byte{1};
        },
        least);
    const std::vector<bool> firstOnly = [] {
        std::vector<bool> pages(64, false);
        pages[0] = true;
        return pages;
    }();
    EXPECT_EQ(large->resident(), firstOnly);
    EXPECT_EQ(large->page(0)[0], std::byte{1});
    EXPECT_EQ(before.resident(), std::vector<bool>(64, true));
    unsigned char touched = 0;
    mincore(unwritten, Block::pageSize(), &touched);
    EXPECT_EQ(touched & 1, 1);
    munmap(unwritten, least);
}

}  // namespace
}  // namespace hx
#endif

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>

namespace hx {
namespace {

size_t mappedBlocks() {
    return mallinfo2().hblks;
}

// Keeps the compiler from leaving out an allocation that nothing reads.
void* volatile kept = nullptr;

TEST(Heap, KeepsBlocksOfTheRenderersSizeOffTheHeapAndMapsLargerBlocksOnTheirOwn) {
    prepareHeap();
    const size_t before = mappedBlocks(), used = mallinfo2().uordblks;
    // Blocks of the software renderer's bins, each of 64 KB with a count and a link: more of them than the heap holds
    // free, so that on the heap it would have to grow for the last.
    const size_t bin = (64 << 10) + 16;
    std::vector<void*> bins;
    for (size_t taken = 0, room = mallinfo2().fordblks; taken <= room + (1 << 20); taken += bin) {
        bins.push_back(std::malloc(bin));
    }
    kept = bins.back();
    EXPECT_EQ(mappedBlocks(), before);
    if (pooledBlockBytes() == bin) {
        EXPECT_LT(mallinfo2().uordblks, used + bin);
    }
    // A block is mapped only where the heap has no room for it already: a picture of 768x768 in colour, with its
    // smaller levels, beyond all that the heap holds free.
    void* picture = std::malloc(768 * 768 * 4 * 4 / 3 + mallinfo2().fordblks);
    kept = picture;
    EXPECT_EQ(mappedBlocks(), before + 1);
    std::free(picture);
    EXPECT_EQ(mappedBlocks(), before);
    for (void* block : bins) std::free(block);
}

#ifdef __linux__
bool resident(const void* at) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    unsigned char found = 0;
    mincore(reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(at) / page * page), page, &found);
    return (found & 1) != 0;
}

TEST(Heap, TakesABinBackFirstKeepsItsBytesWhenItIsMovedAndGivesItsPagesBackOnceFree) {
    const size_t bin = pooledBlockBytes();
    if (bin == 0) GTEST_SKIP() << "this build leaves the allocator as it is";
    prepareHeap();
    auto* first = static_cast<unsigned char*>(std::malloc(bin));
    auto* second = static_cast<unsigned char*>(std::malloc(bin));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(first) % alignof(std::max_align_t), 0U);
    EXPECT_GE(first > second ? first - second : second - first, static_cast<ptrdiff_t>(bin));
    EXPECT_EQ(malloc_usable_size(first), bin);
    std::memset(first, 7, bin);
    std::memset(second, 9, bin);
    std::free(first);
    auto* again = static_cast<unsigned char*>(std::malloc(bin));
    EXPECT_EQ(again, first);

    auto* moved = static_cast<unsigned char*>(std::realloc(second, 2 * bin));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved[0], 9);
    EXPECT_EQ(moved[bin - 1], 9);
    // The bin given back by the move is the next one taken.
    auto* taken = static_cast<unsigned char*>(std::malloc(bin));
    EXPECT_EQ(taken, second);
    std::free(moved);

    unsigned char* middle = taken + bin / 2;
    *middle = 1;
    std::free(taken);
    std::free(again);
    EXPECT_TRUE(resident(middle));
    releaseHeapSlack();
    EXPECT_FALSE(resident(middle));
}

TEST(Heap, AChildForkedWhileAnotherThreadTakesBinsCanTakeOne) {
    const size_t bin = pooledBlockBytes();
    if (bin == 0) GTEST_SKIP() << "this build leaves the allocator as it is";
    prepareHeap();
    std::atomic<bool> stop = false;
    std::thread taker([&] {
        while (!stop) {
            kept = std::malloc(bin);
            std::free(kept);
        }
    });
    bool stuck = false;
    for (int child = 0; child < 100 && !stuck; ++child) {
        const pid_t forked = fork();
        if (forked == 0) {
            alarm(1);
            kept = std::malloc(bin);
            std::free(kept);
            _exit(0);
        }
        int status = 0;
        waitpid(forked, &status, 0);
        stuck = !WIFEXITED(status);
    }
    stop = true;
    taker.join();
    EXPECT_FALSE(stuck);
}
#endif

}  // namespace
}  // namespace hx
#endif

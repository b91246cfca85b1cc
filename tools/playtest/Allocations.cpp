/*
 * Replaces the global operator new and delete with malloc and free, counting calls per thread and
 * keeping the largest size asked for across threads.
 */
#include "playtest/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocations = 0;
std::atomic<size_t> largestBlock{0};

}  // namespace

int64_t hx::allocationCount() {
    return allocations;
}

size_t hx::takeLargestBlock() {
    return largestBlock.exchange(0, std::memory_order_relaxed);
}

#ifndef __SANITIZE_ADDRESS__
void* operator new(size_t size) {
    ++allocations;
    size_t largest = largestBlock.load(std::memory_order_relaxed);
    // A failed exchange loads the newer value into largest, so the loop ends once another thread
    // has stored a size at least as big.
    while (size > largest && !largestBlock.compare_exchange_weak(largest, size, std::memory_order_relaxed)) {
    }
    // malloc(0) may return null, which would pass for a lack of memory.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif

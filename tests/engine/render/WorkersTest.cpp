#include "engine/render/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace hx {
namespace {

/// The highest `thread` that a job of many slow items was handed, which is as many as joined it, about.
int highestThread(Workers& workers) {
    std::atomic<int> highest = 0;
    workers.forEach(400, [&](size_t, int thread) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        for (int seen = highest; seen < thread && !highest.compare_exchange_weak(seen, thread);) {
        }
    });
    return highest;
}

TEST(Workers, LetOnlyAFewJoinWhereAsked) {
    Workers& workers = Workers::shared();
    const int all = workers.working();
    EXPECT_GE(all, Workers::fewThreads);
    EXPECT_LE(all, Workers::threads);
    EXPECT_LT(highestThread(workers), all);
    {
        const Workers::Few few(workers);
        EXPECT_EQ(workers.working(), Workers::fewThreads);
        // The culler keeps room for so many threads: one above them would write beyond it.
        EXPECT_LT(highestThread(workers), Workers::fewThreads);
    }
    EXPECT_EQ(workers.working(), all);
}

// Jobs that come faster than a helper goes to sleep, and slower, so that helpers join them both awake and woken.
TEST(Workers, DoEveryItemOfJobsThatFollowEachOther) {
    Workers& workers = Workers::shared();
    std::vector<std::atomic<int>> done(64);
    for (int job = 0; job < 3000; ++job) {
        const size_t count = 1 + static_cast<size_t>(job) % done.size();
        workers.forEach(count, [&](size_t i, int) { done[i].fetch_add(1, std::memory_order_relaxed); });
        for (size_t i = 0; i < done.size(); ++i) {
            ASSERT_EQ(done[i].exchange(0), i < count ? 1 : 0) << "job " << job << ", item " << i;
        }
        if (job % 100 == 99) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

}  // namespace
}  // namespace hx

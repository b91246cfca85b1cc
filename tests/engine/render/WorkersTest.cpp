#include "engine/render/Workers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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

}  // namespace
}  // namespace hx

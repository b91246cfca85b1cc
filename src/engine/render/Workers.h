#pragma once

#include <sys/types.h>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace hx {

/// Threads kept to share out the work of a frame that the device does not do itself, such as culling for a software
/// renderer. They are started once and sleep between jobs, so that a frame neither creates a thread nor allocates.
class Workers {
public:
    /// Threads beside the one that hands out the work. A software renderer already keeps a thread busy with pixels on
    /// every core, and past this many more take from it about as much as they give.
    static constexpr int helpers = 3;
    /// All that work on a job, the one that hands it out included.
    static constexpr int threads = helpers + 1;

    /// Those of this process, started when first asked for: a child forked from it has none of its parent's threads.
    static Workers& shared();

    /// Calls `job(i, thread)` once for each `i` below `count`, spread over the helpers and this thread, and returns
    /// when all are done. `thread` is below `threads` and tells a call's thread from the others' that run at once.
    template <class Job>
    void forEach(size_t count, const Job& job) {
        run(
            count, [](const void* job, size_t i, int thread) { (*static_cast<const Job*>(job))(i, thread); }, &job);
    }

private:
    using Call = void (*)(const void* job, size_t i, int thread);

    Workers();
    void run(size_t count, Call call, const void* job);
    void serve(int thread);
    void work(int thread);

    pid_t process_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    /// Counts the jobs handed out, so that a helper knows a new one.
    uint64_t job_ = 0;
    /// Whether helpers may still join the job, and how many are at it.
    bool open_ = false;
    int working_ = 0;
    Call call_ = nullptr;
    const void* arguments_ = nullptr;
    size_t count_ = 0;
    std::atomic<size_t> next_ = 0;
};

}  // namespace hx

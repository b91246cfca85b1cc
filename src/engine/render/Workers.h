#pragma once

#include <sys/types.h>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <utility>

namespace hx {

/// Threads kept to share out the work of a frame that the device does not do itself, such as culling for a software
/// renderer. They are started once, so that a frame neither creates a thread nor allocates, and sleep between jobs
/// once they have waited awake for a moment.
class Workers {
public:
    /// Threads beside the one that hands out the work, at most, where the machine has a core for each. While nothing
    /// is drawn, as while the surfaces are culled at Low or the shadow maps before them, a software renderer's own
    /// threads sleep, and the cores are free.
    static constexpr int mostHelpers = 7;
    /// All that may work on a job, the one that hands it out included.
    static constexpr int threads = mostHelpers + 1;
    /// Jobs whose threads each keep room of their own, as the culler's numbering of corners, take no more, so that the
    /// room of a few serves.
    static constexpr int fewHelpers = 3;
    static constexpr int fewThreads = fewHelpers + 1;

    /// Lets only `fewHelpers` join the jobs handed out while it stands, which then give `thread` below `fewThreads`.
    class [[nodiscard]] Few {
    public:
        explicit Few(Workers& workers) : workers_(workers), joining_(workers.joining_) {
            workers.joining_ = std::min(joining_, fewHelpers);
        }
        Few(const Few&) = delete;
        Few& operator=(const Few&) = delete;
        ~Few() { workers_.joining_ = joining_; }

    private:
        Workers& workers_;
        int joining_;
    };

    /// Those of this process, started when first asked for: a child forked from it has none of its parent's threads.
    static Workers& shared();

    /// All that work on a job handed out now, the one that hands it out included: `thread` stays below it.
    int working() const { return joining_ + 1; }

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
    /// Started, and let join the jobs handed out from now on: those numbered above it sleep through them.
    int started_, joining_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    /// Counts the jobs handed out, so that a helper knows a new one; `posted_` is the same, for a helper that waits
    /// awake.
    uint64_t job_ = 0;
    std::atomic<uint64_t> posted_ = 0;
    /// Whether helpers may still join the job, and how many are at it.
    bool open_ = false;
    std::atomic<int> working_ = 0;
    /// `joining_` as the job at hand was handed out.
    int joiningJob_ = 0;
    Call call_ = nullptr;
    const void* arguments_ = nullptr;
    size_t count_ = 0;
    std::atomic<size_t> next_ = 0;
};

/// One thread kept to do a job beside the drawing thread, such as culling for a software renderer while the drawing
/// thread hands the device what was culled before. It is started once and sleeps between jobs. A job may hand work out
/// to `Workers`, as long as nothing else does meanwhile.
class SideThread {
public:
    /// Waits for the job when it goes.
    class [[nodiscard]] Running {
    public:
        explicit Running(SideThread& thread) : thread_(&thread) {}
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        ~Running() { wait(); }
        void wait() {
            if (thread_) std::exchange(thread_, nullptr)->wait();
        }

    private:
        SideThread* thread_;
    };

    /// That of this process, started when first asked for.
    static SideThread& shared();

    /// Starts `job()`, which must stand until the job is waited for.
    template <class Job>
    Running start(const Job& job) {
        begin([](const void* job) { (*static_cast<const Job*>(job))(); }, &job);
        return Running(*this);
    }
    /// The jobs done so far.
    uint64_t jobsDone();

private:
    using Call = void (*)(const void* job);

    SideThread();
    void begin(Call call, const void* job);
    void wait();
    void serve();

    pid_t process_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    Call call_ = nullptr;
    const void* arguments_ = nullptr;
    bool busy_ = false;
    uint64_t jobsDone_ = 0;
};

}  // namespace hx

#include "engine/render/Workers.h"

#include <unistd.h>
#include <chrono>
#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace hx {
namespace {

/// A frame's jobs come a few tenths of a millisecond apart, and a thread put to sleep takes some tens of microseconds
/// to wake: so a thread that is done waits awake for so long before it sleeps. It lets any other thread that is ready
/// have its core meanwhile, so that on a machine with more work than cores the waiting takes nothing from that work.
constexpr auto awakeFor = std::chrono::microseconds(50);

void pause() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

/// Whether `done()` came true within `awakeFor`.
template <class Done>
bool waitAwake(const Done& done) {
    const auto until = std::chrono::steady_clock::now() + awakeFor;
    while (true) {
        for (int i = 0; i < 32; ++i) {
            if (done()) return true;
            pause();
        }
        if (std::chrono::steady_clock::now() > until) return done();
        std::this_thread::yield();
    }
}

}  // namespace

Workers& Workers::shared() {
    // Never destroyed, so that nothing waits for the threads as the program ends.
    static Workers* workers = nullptr;
    if (!workers || workers->process_ != getpid()) workers = new Workers;
    return *workers;
}

Workers::Workers()
    : process_(getpid()),
      started_(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, fewHelpers, mostHelpers)),
      joining_(started_) {
    for (int thread = 1; thread <= started_; ++thread) std::thread([this, thread] { serve(thread); }).detach();
}

void Workers::run(size_t count, Call call, const void* job) {
    if (count == 0) return;
    {
        const std::lock_guard lock(mutex_);
        call_ = call;
        arguments_ = job;
        count_ = count;
        next_.store(0, std::memory_order_relaxed);
        open_ = true;
        joiningJob_ = joining_;
        ++job_;
        posted_.store(job_, std::memory_order_release);
    }
    wake_.notify_all();
    work(0);
    // All is taken by now. A helper that has not woken yet is not waited for, and no longer joins: on a busy machine
    // it may not run for a while.
    {
        const std::lock_guard lock(mutex_);
        open_ = false;
    }
    const auto finished = [&] { return working_.load(std::memory_order_acquire) == 0; };
    if (waitAwake(finished)) return;
    std::unique_lock lock(mutex_);
    done_.wait(lock, finished);
}

void Workers::serve(int thread) {
    uint64_t seen = 0;
    while (true) {
        waitAwake([&] { return posted_.load(std::memory_order_acquire) != seen; });
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return job_ != seen; });
        seen = job_;
        if (!open_ || thread > joiningJob_) continue;
        // Only under the lock, while the job is open: once it closes, the count can only fall.
        working_.fetch_add(1, std::memory_order_relaxed);
        lock.unlock();
        work(thread);
        if (working_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            const std::lock_guard done(mutex_);
            done_.notify_one();
        }
    }
}

void Workers::work(int thread) {
    for (size_t i = next_.fetch_add(1, std::memory_order_relaxed); i < count_;
         i = next_.fetch_add(1, std::memory_order_relaxed)) {
        call_(arguments_, i, thread);
    }
}

SideThread& SideThread::shared() {
    static SideThread* thread = nullptr;
    if (!thread || thread->process_ != getpid()) thread = new SideThread;
    return *thread;
}

SideThread::SideThread() : process_(getpid()) {
    std::thread([this] { serve(); }).detach();
}

void SideThread::begin(Call call, const void* job) {
    {
        const std::lock_guard lock(mutex_);
        call_ = call;
        arguments_ = job;
        busy_ = true;
    }
    wake_.notify_one();
}

void SideThread::wait() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return !busy_; });
}

uint64_t SideThread::jobsDone() {
    const std::lock_guard lock(mutex_);
    return jobsDone_;
}

void SideThread::serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return call_ != nullptr; });
        const Call call = std::exchange(call_, nullptr);
        lock.unlock();
        call(arguments_);
        lock.lock();
        busy_ = false;
        ++jobsDone_;
        done_.notify_one();
    }
}

}  // namespace hx

#include "engine/render/Workers.h"

#include <unistd.h>
#include <thread>

namespace hx {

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
    }
    wake_.notify_all();
    work(0);
    // All is taken by now. A helper that has not woken yet is not waited for, and no longer joins: on a busy machine
    // it may not run for a while.
    std::unique_lock lock(mutex_);
    open_ = false;
    done_.wait(lock, [&] { return working_ == 0; });
}

void Workers::serve(int thread) {
    uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return job_ != seen; });
        seen = job_;
        if (!open_ || thread > joiningJob_) continue;
        ++working_;
        lock.unlock();
        work(thread);
        lock.lock();
        if (--working_ == 0) done_.notify_one();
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

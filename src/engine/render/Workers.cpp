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

Workers::Workers() : process_(getpid()) {
    for (int thread = 1; thread < threads; ++thread) std::thread([this, thread] { serve(thread); }).detach();
}

void Workers::run(size_t count, Call call, const void* job) {
    if (count == 0) return;
    {
        const std::lock_guard lock(mutex_);
        call_ = call;
        arguments_ = job;
        count_ = count;
        next_.store(0, std::memory_order_relaxed);
        busy_ = helpers;
        ++job_;
    }
    wake_.notify_all();
    work(0);
    // Each helper says that it is done, even one that woke too late to find work, so that none still reads this job
    // when the next is handed out.
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return busy_ == 0; });
}

void Workers::serve(int thread) {
    uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return job_ != seen; });
        seen = job_;
        lock.unlock();
        work(thread);
        lock.lock();
        if (--busy_ == 0) done_.notify_one();
    }
}

void Workers::work(int thread) {
    for (size_t i = next_.fetch_add(1, std::memory_order_relaxed); i < count_;
         i = next_.fetch_add(1, std::memory_order_relaxed)) {
        call_(arguments_, i, thread);
    }
}

}  // namespace hx

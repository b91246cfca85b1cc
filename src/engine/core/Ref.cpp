/*
 * Lends each tracked object a generation counter from a pool that is never freed, so a Ref can
 * still read it after its target is gone.
 */
#include "engine/core/Ref.h"

#include <deque>
#include <vector>

namespace hx {
namespace {

struct Counters {
    // A deque, because growing at its end leaves the counters' addresses valid.
    std::deque<uint32_t> all;
    std::vector<uint32_t*> unused;
};

// Never destroyed: static objects may be tracked too.
Counters& counters() {
    static auto* instance = new Counters;
    return *instance;
}

}  // namespace

Tracked::Tracked() {
    auto& [all, unused] = counters();
    if (unused.empty()) {
        generation_ = &all.emplace_back(0);
        return;
    }
    generation_ = unused.back();
    unused.pop_back();
}

Tracked::~Tracked() {
    // The count moves on before reuse, so old Refs stay null when a new object takes this counter.
    ++*generation_;
    counters().unused.push_back(generation_);
}

}  // namespace hx

/*
 * Keeps a queue of notices to show and a set of those already posted, which outlasts the queue so
 * that a key seen once is not queued again until forget clears both.
 */
#include "framework/Notices.h"

#include <algorithm>
#include <deque>
#include <set>

#include "engine/core/Log.h"

namespace hx {
namespace {

std::deque<std::string> due;
std::set<std::string, std::less<>> told;

}  // namespace

void Notices::post(std::string_view key) {
    // The insertion fails for a known key.
    if (!told.emplace(key).second) return;
    Log::message("Telling the player: {}", key);
    due.emplace_back(key);
}

const std::string& Notices::next() {
    static const std::string none;
    return due.empty() ? none : due.front();
}

void Notices::seen() {
    if (!due.empty()) due.pop_front();
}

void Notices::forget() {
    due.clear();
    told.clear();
}

}  // namespace hx

/*
 * Hands each entry to the installed sink, or prints it to standard error with its level's prefix,
 * under one mutex that also covers swapping the sink.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace hx {
namespace {

Log::Sink sink;
/// Downloads write from threads of their own.
std::mutex guard;

}  // namespace

void Log::write(LogLevel level, std::string_view text) {
    // Indexed by the level's number, so the order must match LogLevel.
    constexpr const char* prefixes[] = {"", "warning: ", "error: "};
    // Held while the sink runs, so a sink must not log or swap sinks itself: this mutex is not
    // recursive.
    const std::scoped_lock hold(guard);
    if (sink) {
        sink(level, text);
    } else {
        fmt::print(stderr, "{}{}\n", prefixes[static_cast<int>(level)], text);
    }
}

Log::Sink Log::setSink(Sink replacement) {
    const std::scoped_lock hold(guard);
    return std::exchange(sink, std::move(replacement));
}

LogCapture::LogCapture()
    : previous_(Log::setSink([this](LogLevel level, std::string_view text) {
          entries.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() {
    // Captures that nest must end in reverse order, or an ended one would be put back as the sink.
    Log::setSink(std::move(previous_));
}

int LogCapture::count(LogLevel level) const {
    return static_cast<int>(std::ranges::count(entries, level, &Entry::level));
}

bool LogCapture::contains(std::string_view part) const {
    return std::ranges::any_of(entries, [&](const Entry& entry) { return entry.text.find(part) != std::string::npos; });
}

}  // namespace hx

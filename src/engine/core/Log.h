#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

enum class LogLevel { Message, Warning, Error };

/// The log: one line an entry, on standard error unless a sink takes it. Any thread may write to it.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void message(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Message, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void warning(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void error(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void write(LogLevel level, std::string_view text);
    /// Returns the sink that was in place. An empty sink means standard error.
    static Sink setSink(Sink sink);
};

/// Takes the log for as long as it lives.
class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    int count(LogLevel level) const;
    int warningsAndErrors() const { return count(LogLevel::Warning) + count(LogLevel::Error); }
    bool contains(std::string_view part) const;

    std::vector<Entry> entries;

private:
    Log::Sink previous_;
};

}  // namespace hx

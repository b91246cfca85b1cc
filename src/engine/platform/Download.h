#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Bytes.h"

namespace hx {

/// A file fetched over http or https on a thread of its own, so that no frame waits for the network.
class Download {
public:
    enum class State { Running, Done, Failed };

    static constexpr std::chrono::seconds CONNECT_TIMEOUT{10};
    static constexpr std::chrono::seconds TIMEOUT{30};
    /// A larger file fails rather than fill the memory.
    static constexpr size_t MAX_SIZE = 16 << 20;

    /// Starts at once. Any scheme but http and https fails, also at the end of a redirect; a failure logs one line.
    explicit Download(std::string url);
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;
    /// Cancels what is still running, and returns once the thread has ended.
    ~Download();

    const std::string& url() const;
    State state() const;
    /// What arrived; complete once the state is Done.
    const Bytes& body() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace hx

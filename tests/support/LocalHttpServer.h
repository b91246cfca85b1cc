#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Download.h"

namespace hx {

/// A web server on 127.0.0.1 that answers each connection's one GET from a table, on a thread of its own.
class LocalHttpServer {
public:
    struct Reply {
        /// 0 reads the request and never answers.
        int status = 200;
        std::string body;
        /// Where a redirect sends the client.
        std::string location;
    };

    /// A path that is not in the table gets a 404.
    explicit LocalHttpServer(std::map<std::string, Reply> replies);
    LocalHttpServer(const LocalHttpServer&) = delete;
    ~LocalHttpServer();

    /// Such as "http://127.0.0.1:40123".
    std::string address() const;
    /// The paths asked for so far.
    std::vector<std::string> requests() const;

private:
    void serve();
    void answer(int connection);

    std::map<std::string, Reply> replies_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::vector<int> held_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

/// Gives up after ten seconds, and then returns Running.
inline Download::State waitForEnd(const Download& download) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (download.state() == Download::State::Running && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
    return download.state();
}

}  // namespace hx

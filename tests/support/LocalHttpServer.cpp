/*
 * Serves canned replies over a loopback socket, one connection after another. The constructor
 * listens before it starts the thread, so the address can be used at once; the thread reads a
 * request, records its path and answers from the table. The mutex guards the recorded paths, which
 * the test may read while the server runs.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace hx {
namespace {

constexpr int POLL_MS = 20;
constexpr int READ_TIMEOUT_MS = 2000;

/// The path of "GET /path HTTP/1.1"; empty until the whole head has arrived.
std::string readRequest(int connection) {
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos) {
        pollfd waiting{.fd = connection, .events = POLLIN};
        // Two seconds without a byte give an empty path, which is recorded and looked up like
        // another.
        if (poll(&waiting, 1, READ_TIMEOUT_MS) <= 0) return "";
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) return "";
        head.append(buffer, static_cast<size_t>(got));
    }
    if (!head.starts_with("GET ")) return "";
    // In `GET /a HTTP/1.1` the path starts at 4 and the next space is at 6, which leaves the two
    // characters `/a`.
    const size_t end = head.find(' ', 4);
    return end == std::string::npos ? "" : head.substr(4, end - 4);
}

void sendAll(int connection, const std::string& data) {
    for (size_t sent = 0; sent < data.size();) {
        // `send` may take only a part of the data. MSG_NOSIGNAL makes a client that hung up an
        // error here, not a signal that ends the program.
        const ssize_t put = send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (put <= 0) return;
        sent += static_cast<size_t>(put);
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer(std::map<std::string, Reply> replies) : replies_(std::move(replies)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose a free one, which `getsockname` then writes into `local`.
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof local;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&local), size) != 0 || listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&local), &size) != 0) {
        if (listener_ >= 0) close(listener_);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port_ = ntohs(local.sin_port);
    thread_ = std::thread(&LocalHttpServer::serve, this);
}

LocalHttpServer::~LocalHttpServer() {
    stopping_ = true;
    // Joined before the sockets are closed, since the thread still uses the listener and adds to
    // the held connections.
    thread_.join();
    for (const int connection : held_) close(connection);
    close(listener_);
}

std::string LocalHttpServer::address() const {
    return fmt::format("http://127.0.0.1:{}", port_);
}

std::vector<std::string> LocalHttpServer::requests() const {
    const std::scoped_lock hold(mutex_);
    return requests_;
}

void LocalHttpServer::serve() {
    while (!stopping_) {
        pollfd waiting{.fd = listener_, .events = POLLIN};
        if (poll(&waiting, 1, POLL_MS) <= 0) continue;
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection >= 0) answer(connection);
    }
}

void LocalHttpServer::answer(int connection) {
    const std::string path = readRequest(connection);
    {
        const std::scoped_lock hold(mutex_);
        requests_.push_back(path);
    }
    const auto found = replies_.find(path);
    const Reply reply = found == replies_.end() ? Reply{.status = 404, .body = "not here"} : found->second;
    if (reply.status == 0) {
        // Left open, so that the client goes on waiting instead of seeing the connection end.
        held_.push_back(connection);
        return;
    }
    std::string response = fmt::format("HTTP/1.1 {} Answer\r\nContent-Length: {}\r\nConnection: close\r\n",
                                       reply.status, reply.body.size());
    if (!reply.location.empty()) response += fmt::format("Location: {}\r\n", reply.location);
    sendAll(connection, response + "\r\n" + reply.body);
    close(connection);
}

}  // namespace hx

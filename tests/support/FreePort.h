#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdint>

namespace hx::test {

/// A UDP port that nobody uses just now; 0 when there is none.
inline std::uint16_t freePort() {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    const bool bound = ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    ::close(socket);
    return bound ? ntohs(address.sin_port) : 0;
}

/// Two sockets of this machine that hold two ports, each one that the system chose, so no other run shares them; a
/// port is 0 where none could be held.
struct HeldPorts {
    HeldPorts() {
        for (size_t k = 0; k < sockets.size(); ++k) {
            sockets[k] = ::socket(AF_INET, SOCK_DGRAM, 0);
            sockaddr_in address{
                .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
            socklen_t size = sizeof address;
            const bool bound = ::bind(sockets[k], reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                               ::getsockname(sockets[k], reinterpret_cast<sockaddr*>(&address), &size) == 0;
            if (bound) ports[k] = ntohs(address.sin_port);
        }
    }
    ~HeldPorts() {
        for (const int held : sockets) ::close(held);
    }
    HeldPorts(const HeldPorts&) = delete;
    HeldPorts& operator=(const HeldPorts&) = delete;

    std::array<int, 2> sockets{};
    std::array<std::uint16_t, 2> ports{};
};

}  // namespace hx::test

#include "playtest/Table.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "framework/PlayerSave.h"
#include "network/TableSettings.h"

namespace hx {

std::uint16_t freePort() {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    const bool bound = socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    if (socket >= 0) ::close(socket);
    return bound ? ntohs(address.sin_port) : 0;
}

void switchTableOn(std::uint16_t port, std::uint16_t partnerPort) {
    // Two ports asked for at once may come out the same, and a game must not take itself for its partner.
    while (partnerPort == port) partnerPort = freePort();
    TableSettings::current = {.table = true, .port = port, .partnerPort = partnerPort};
    PlayerSave::current->gameMode = GameMode::AR;
}

}  // namespace hx

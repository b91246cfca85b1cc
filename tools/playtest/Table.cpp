#include "playtest/Table.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "framework/PlayerSave.h"
#include "network/TableSettings.h"

namespace hx {

namespace {

/// Whether a socket of this machine could listen on `port` just now.
bool bindable(std::uint16_t port) {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_ANY)}, .sin_zero = {}};
    const bool bound = socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (socket >= 0) ::close(socket);
    return bound;
}

}  // namespace

std::uint16_t freePort() {
    // The system hands the ports from 32768 up to any socket that asks for one, and a port found free may be another
    // run's by the time a game listens on it: two boxes played at once then hear each other. So the ports come from
    // below that range, each kept from the other runs on this machine by a lock on a file of its number, which this
    // process and the games it forks hold until they end.
    constexpr int first = 20000, count = 12000;
    static const std::filesystem::path folder = std::filesystem::temp_directory_path() / "hexcrate-ports";
    static std::mt19937 pick(std::random_device{}());
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const int start = std::uniform_int_distribution<int>(0, count - 1)(pick);
    for (int k = 0; k < count; ++k) {
        const auto port = static_cast<std::uint16_t>(first + (start + k) % count);
        const int lock = ::open((folder / std::to_string(port)).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (lock < 0) continue;
        if (::flock(lock, LOCK_EX | LOCK_NB) == 0 && bindable(port)) return port;
        ::close(lock);
    }
    return 0;
}

void switchTableOn(std::uint16_t port, std::uint16_t partnerPort) {
    // Two ports asked for at once may come out the same, and a game must not take itself for its partner.
    while (partnerPort == port) partnerPort = freePort();
    TableSettings::current = {.table = true, .port = port, .partnerPort = partnerPort};
    PlayerSave::current->gameMode = GameMode::AR;
}

}  // namespace hx

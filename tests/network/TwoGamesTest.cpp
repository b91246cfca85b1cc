// Two real games, each its own process, find each other over UDP on this machine and play a two-player level together.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "LevelBase900.h"
#include "engine/core/Log.h"
#include "framework/PlayerSave.h"
#include "frontend/menu/Menu.h"
#include "network/NetClient.h"
#include "network/TableSettings.h"
#include "support/FreePort.h"
#include "support/GameFixture.h"

extern char** environ;

namespace hx {
namespace {

constexpr std::string_view PEER_VARIABLE = "HEXCRATE_TEST_PEER";
constexpr int MESSAGE = 42;
constexpr float DIAL_TURN = 0.25f;
constexpr int SAMPLED_AT = 200, SAMPLED_TYPE = 2;

/// One of the two games: the bench scene as a two-player level, on the ports that the variable names. Whichever leads
/// moves the lever to its end over a second and sends a message; the other turns the dial. Each prints what it saw.
struct TwoGamesPeer : GameFixture {};

TEST_F(TwoGamesPeer, DISABLED_Plays) {
    const char* ports = std::getenv(PEER_VARIABLE.data());
    ASSERT_NE(ports, nullptr);
    TableSettings settings{.table = true};
    unsigned port = 0, partnerPort = 0;
    std::istringstream(ports) >> port >> partnerPort;
    settings.port = static_cast<std::uint16_t>(port);
    settings.partnerPort = static_cast<std::uint16_t>(partnerPort);

    // The level's table set-up opens the session, so the switch and the ports are set before the scene arrives.
    prepare = [settings] {
        TableSettings::current = settings;
        Game::currentSelectedLevel = 119;
        PlayerSave::current->gameMode = GameMode::AR;
    };
    onInit = [] { LevelBase900::initLevel(); };
    load({.scene = "Bench"});
    // Both opened the two-player boxes in the same millisecond, so the tie-break numbers decide.
    Menu::menuOpenedTimestamp = 1000;
    NetClient::init();

    int received = 0;
    float leverAtEnd = -1, dialAtEnd = -1;
    int partnersAtEnd = -1;
    int framesAfterElection = 0;
    // Each game says when it has sampled, and stays until the other has too: a game that left first would be seen
    // as a partner gone by one that is slower, on a loaded machine.
    bool partnerSampled = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end && !(framesAfterElection > SAMPLED_AT && partnerSampled)) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        while (const auto message = pollNetInt()) {
            if (message->type == SAMPLED_TYPE)
                partnerSampled = true;
            else
                received = message->number;
        }
        if (!NetClient::handshakeDone) continue;
        ++framesAfterElection;
        if (NetClient::isKing) {
            LevelBase900::lever->current = std::min(1.0f, static_cast<float>(framesAfterElection) / 60);
            if (framesAfterElection == 1) syncNetInt(1, MESSAGE);
        } else if (framesAfterElection == 30) {
            LevelBase900::dial->current = DIAL_TURN;
        }
        if (framesAfterElection == SAMPLED_AT) {
            leverAtEnd = LevelBase900::lever->current;
            dialAtEnd = LevelBase900::dial->current;
            partnersAtEnd = NetClient::partnerCount();
            syncNetInt(SAMPLED_TYPE, 1);
        }
    }
    // The partner's last datagrams are still on their way; a few more steps let ours go out before the session ends.
    for (int k = 0; k < 20; ++k) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::printf("peer king %d partners %d message %d lever %.6f dial %.6f warnings %d\n", NetClient::isKing ? 1 : 0,
                partnersAtEnd, received, leverAtEnd, dialAtEnd, log().warningsAndErrors());
    for (const LogCapture::Entry& entry : log().entries) std::printf("log %s\n", entry.text.c_str());
    NetClient::endSession();
}

struct PeerResult {
    int king = -1, partners = -1, message = -1, warnings = -1;
    float lever = -1, dial = -1;
};

/// Starts this test program as a peer on the two ports, its output into `log`.
pid_t startPeer(std::uint16_t port, std::uint16_t partnerPort, const std::string& log) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        // A shard of the run would leave the peer's test out.
        if (!std::string_view(*variable).starts_with("GTEST_")) environment.emplace_back(*variable);
    }
    environment.push_back(fmt::format("{}={} {}", PEER_VARIABLE, port, partnerPort));
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string also = "--gtest_also_run_disabled_tests", filter = "--gtest_filter=TwoGamesPeer.DISABLED_Plays";
    char* argv[] = {program.data(), also.data(), filter.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

PeerResult resultIn(const std::string& log) {
    std::ifstream in(log);
    PeerResult result;
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("peer ")) continue;
        std::sscanf(line.c_str(), "peer king %d partners %d message %d lever %f dial %f warnings %d", &result.king,
                    &result.partners, &result.message, &result.lever, &result.dial, &result.warnings);
    }
    return result;
}

TEST(TwoGames, ConnectElectALeaderAndKeepTheirElementsInStep) {
    const std::uint16_t port = test::freePort(), partnerPort = test::freePort();
    const std::string folder = testing::TempDir();
    // Named by the port, so that two runs at once keep apart.
    const std::string logs[] = {fmt::format("{}/peer-{}-a.txt", folder, port),
                                fmt::format("{}/peer-{}-b.txt", folder, port)};
    const pid_t peers[] = {startPeer(port, partnerPort, logs[0]), startPeer(port, partnerPort, logs[1])};
    for (const pid_t peer : peers) {
        ASSERT_GT(peer, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(peer, &status, 0), peer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const PeerResult a = resultIn(logs[0]), b = resultIn(logs[1]);
    EXPECT_EQ(a.king + b.king, 1) << "exactly one leads";
    EXPECT_EQ(a.partners, 1);
    EXPECT_EQ(b.partners, 1);
    const PeerResult& follower = a.king == 1 ? b : a;
    EXPECT_EQ(follower.message, MESSAGE);
    for (const PeerResult& peer : {a, b}) {
        EXPECT_EQ(peer.warnings, 0);
        EXPECT_NEAR(peer.lever, 1, 0.001f);
        EXPECT_NEAR(peer.dial, DIAL_TURN, 0.001f);
    }
}

}  // namespace
}  // namespace hx

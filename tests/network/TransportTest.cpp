#include <enet/enet.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "frontend/Process.h"
#include "network/DatagramTransport.h"
#include "network/NetClient.h"
#include "network/NetSerialized.h"
#include "network/TableSettings.h"
#include "support/FreePort.h"

namespace hx {
namespace {

NetPackage intPackage(int number) {
    return {NetPackageType::Int, SerializedNetInt::write(NetInt{0, number})};
}

int numberIn(const NetPackage& package) {
    return SerializedNetInt::read(ByteSpan(*package.data))->number;
}

/// Two games' transports in one process, both told the same two free ports, as two games on one machine are.
struct Transport : testing::Test {
    void SetUp() override {
        resetProcess();
        settings.port = test::freePort();
        settings.partnerPort = test::freePort();
        ASSERT_TRUE(first.init(settings));
        ASSERT_TRUE(second.init(settings));
        ASSERT_TRUE(pumpUntil([&] { return first.partnerCount() == 1 && second.partnerCount() == 1; }));
    }
    void TearDown() override { resetProcess(); }

    /// Steps both, a game frame at a time, until the condition holds or the time has passed.
    bool pumpUntil(const std::function<bool()>& done,
                   std::chrono::steady_clock::duration within = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < end) {
            ++Time::frameCount;
            first.update();
            second.update();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    /// Both start again with timeouts of a second or so, so that a connection that hears nothing drops soon.
    void reconnectWithShortTimeouts() {
        for (DatagramTransport* game : {&first, &second}) {
            game->endSession();
            game->timeouts = {.limit = 4, .minimum = 300, .maximum = 1500};
        }
        ASSERT_TRUE(first.init(settings));
        ASSERT_TRUE(second.init(settings));
        ASSERT_TRUE(pumpUntil([&] { return first.partnerCount() == 1 && second.partnerCount() == 1; }));
    }
    static std::vector<NetPackage> drain(DatagramTransport& transport) {
        std::vector<NetPackage> packages;
        while (auto package = transport.poll()) packages.push_back(*package);
        return packages;
    }

    TableSettings settings;
    DatagramTransport first, second;
};

TEST_F(Transport, TheSecondGameTakesTheOtherPort) {
    EXPECT_EQ(first.boundPort(), settings.port);
    EXPECT_EQ(second.boundPort(), settings.partnerPort);
    DatagramTransport third;
    LogCapture log;
    EXPECT_FALSE(third.init(settings));
    EXPECT_TRUE(log.contains("Neither port"));
}

// The later of two values sent in one frame is the later to arrive.
TEST_F(Transport, ABatchArrivesInItsOrderOneDatagramPerChannel) {
    for (const int number : {1, 2, 3}) first.send(intPackage(number), true);
    for (const int number : {4, 5}) first.send(intPackage(number), false);
    const int before = NetClient::packetStatsIndex;
    first.update();
    EXPECT_EQ(NetClient::packetStatsIndex, before + 2);
    EXPECT_EQ(NetClient::packetStats[static_cast<size_t>(before)].id, NetPacketInfoIds::SendReliable);
    EXPECT_EQ(NetClient::packetStats[static_cast<size_t>(before) + 1].id, NetPacketInfoIds::SendUnreliable);
    EXPECT_TRUE(first.sendingPackagesReliable.empty() && first.sendingPackagesUnreliable.empty());

    ASSERT_TRUE(pumpUntil([&] { return second.recievingMessages.size() == 5; }));
    std::vector<int> reliable, unreliable;
    for (const NetPackage& package : drain(second)) {
        const int number = numberIn(package);
        (number <= 3 ? reliable : unreliable).push_back(number);
    }
    EXPECT_EQ(reliable, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(unreliable, (std::vector<int>{4, 5}));
}

TEST_F(Transport, APingIsAnsweredOnItsChannelAndMeasured) {
    Time::frameCount = 600;
    ByteWriter payload;
    payload.write(Time::now());
    payload.write<std::uint8_t>(1);
    first.send({NetPackageType::Ping, payload.bytes}, true);
    NetClient::pingStatReliable = -1;
    ASSERT_TRUE(pumpUntil([&] { return NetClient::pingStatReliable >= 0; }));
    // Each frame of the pump is a sixtieth of a second of game time.
    EXPECT_GT(NetClient::pingStatReliable, 0);
    EXPECT_TRUE(first.recievingMessages.empty() && second.recievingMessages.empty()) << "pings are not queued";
}

// A reply carries back our own time: one of a time not yet come, or not a time at all, is no game's.
TEST_F(Transport, APingReplyOfATimeThatWasNotOursIsDropped) {
    Time::frameCount = 600;
    LogCapture log;
    for (const float sent : {std::numeric_limits<float>::quiet_NaN(), 1e30f, -1.0f}) {
        ByteWriter payload;
        payload.write(sent);
        payload.write<std::uint8_t>(1);
        second.send({NetPackageType::PingReply, payload.bytes}, true);
    }
    NetClient::pingStatReliable = -1;
    ASSERT_TRUE(pumpUntil([&] { return log.warningsAndErrors() == 3; }));
    EXPECT_EQ(NetClient::pingStatReliable, -1);
    EXPECT_TRUE(log.contains("Dropped from the partner a PingReply of time nan"));
}

TEST_F(Transport, OnlyThePartnerMayConnect) {
    ENetHost* stray = enet_host_create(nullptr, 1, 2, 0, 0);
    ASSERT_NE(stray, nullptr);
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    address.port = first.boundPort();
    enet_host_connect(stray, &address, 2, 0);
    LogCapture log;
    bool refused = false;
    pumpUntil([&] {
        ENetEvent event;
        while (enet_host_service(stray, &event, 0) > 0) refused |= event.type == ENET_EVENT_TYPE_DISCONNECT;
        return refused && log.contains("Refused a connection");
    });
    enet_host_destroy(stray);
    EXPECT_TRUE(log.contains("Refused a connection from 127.0.0.1:"));
    EXPECT_EQ(first.partnerCount(), 1) << "the partner's connection stays";
}

// A third game whose settings name the first as its partner, from a port of its own: the first refuses it and says so
// once, and the third asks again less and less often.
TEST_F(Transport, ARefusedStrangerBacksOffAndIsNamedOnce) {
    LogCapture log;
    DatagramTransport stranger;
    ASSERT_TRUE(stranger.init({.port = test::freePort(), .partnerPort = first.boundPort()}));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    pumpUntil([&] {
        stranger.update();
        return std::chrono::steady_clock::now() >= end;
    });
    int refusals = 0;
    for (const LogCapture::Entry& entry : log.entries) refusals += entry.text.starts_with("Refused a connection");
    EXPECT_EQ(refusals, 1);
    // After 0, 0.25, 0.75 and 1.75 s, and perhaps 3.75 s on a slow machine: in place of one every few milliseconds.
    EXPECT_GE(stranger.connectionsAsked, 3U);
    EXPECT_LE(stranger.connectionsAsked, 5U);
    EXPECT_EQ(stranger.partnerCount(), 0);
    EXPECT_EQ(first.partnerCount(), 1);
    EXPECT_EQ(second.partnerCount(), 1);
}

// The partner's game ends and starts again: what was meant for the old one does not reach the new one, which hears
// what is sent once it is there.
TEST_F(Transport, APartnerThatStartedAgainIsFoundAndHearsOnlyWhatWasSentToIt) {
    LogCapture log;
    for (const int number : {1, 2}) first.send(intPackage(number), true);
    ASSERT_TRUE(pumpUntil([&] { return second.recievingMessages.size() == 2; }));
    second.lossShare = 1;
    first.send(intPackage(3), true);
    pumpUntil([] { return false; }, std::chrono::milliseconds(50));
    second.endSession();
    ASSERT_TRUE(pumpUntil([&] { return first.partnerCount() == 0; }));
    EXPECT_TRUE(log.contains("Disconnected, error:0"));
    first.send(intPackage(7), true);
    first.update();
    EXPECT_EQ(first.sendingPackagesReliable.size(), 1U) << "waits while there is nobody to hear it";

    second.lossShare = 0;
    ASSERT_TRUE(second.init(settings));
    ASSERT_TRUE(pumpUntil([&] { return first.partnerRestarts() == 1 && first.partnerCount() == 1; }));
    EXPECT_TRUE(log.contains("The partner's game started again"));
    first.send(intPackage(8), true);
    ASSERT_TRUE(pumpUntil([&] { return second.recievingMessages.size() == 1; }));
    pumpUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(drain(second).size(), 1U);
    EXPECT_EQ(second.partnerRestarts(), 0) << "to the new game, the first is no partner that started again";
}

// Killed, the partner's game says nothing; started again, it connects from the same port while its old connections
// still stand here. It is heard and answered at once, not once they have timed out.
TEST_F(Transport, APartnerKilledAndStartedAgainIsAnsweredAtOnce) {
    LogCapture log;
    // The partner's process goes without a word (its farewell is lost here): its socket closes, and its connections
    // stay open here.
    first.lossShare = 1;
    second.endSession();
    pumpUntil([] { return false; }, std::chrono::milliseconds(50));
    first.lossShare = 0;
    ASSERT_EQ(first.partnerCount(), 1);
    ASSERT_TRUE(second.init(settings));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(pumpUntil([&] { return first.partnerRestarts() == 1 && second.partnerCount() == 1; }))
        << first.partnerRestarts() << " " << second.partnerCount() << " " << first.partnerCount();
    first.send(intPackage(9), true);
    ASSERT_TRUE(pumpUntil([&] { return second.recievingMessages.size() == 1; }));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(numberIn(*second.poll()), 9);
}

TEST_F(Transport, UnderLossAndDelayEveryReliablePackageArrivesInOrder) {
    first.lossShare = second.lossShare = 0.3f;
    first.delaySeconds = second.delaySeconds = 0.1f;
    std::vector<int> arrived;
    int sent = 0;
    ASSERT_TRUE(pumpUntil([&] {
        if (sent < 60) first.send(intPackage(sent++), true);
        for (const NetPackage& package : drain(second)) arrived.push_back(numberIn(package));
        return arrived.size() == 60;
    }));
    for (int i = 0; i < 60; ++i) EXPECT_EQ(arrived[static_cast<size_t>(i)], i);
}

// While nothing gets through, a reliable package goes out again after each longest wait; on its own, ENet would double
// the wait each time, and a third as many datagrams would be lost in the two seconds counted here. Once the loss ends,
// the package arrives within the wait.
TEST_F(Transport, UnderLongLossAReliablePackageIsTriedAgainAfterTheLongestWait) {
    first.timeouts.longestWait = 100;
    second.lossShare = 1;
    first.send(intPackage(1), true);
    pumpUntil([] { return false; }, std::chrono::seconds(1));
    const std::uint64_t lostBefore = second.datagramsLost;
    pumpUntil([] { return false; }, std::chrono::seconds(2));
    EXPECT_GE(second.datagramsLost - lostBefore, 14u);
    second.lossShare = 0;
    EXPECT_TRUE(pumpUntil([&] { return second.recievingMessages.size() == 1; }, std::chrono::milliseconds(400)));
}

// Reliable packages that had gone out when the partner's connection dropped reach it when it is back, after those that
// it had taken and before anything newer, each once.
TEST_F(Transport, WhatADroppedConnectionDidNotDeliverGoesOutAgain) {
    ASSERT_NO_FATAL_FAILURE(reconnectWithShortTimeouts());
    std::vector<int> arrived;
    const auto take = [&] {
        for (const NetPackage& package : drain(second)) arrived.push_back(numberIn(package));
    };
    for (const int number : {0, 1, 2}) first.send(intPackage(number), true);
    ASSERT_TRUE(pumpUntil([&] { return take(), arrived.size() == 3; }));
    pumpUntil([] { return false; }, std::chrono::milliseconds(200));
    take();
    EXPECT_EQ(arrived, (std::vector<int>{0, 1, 2})) << "nothing that was taken comes twice";

    // The partner hears nothing more, and then its connection goes.
    second.lossShare = 1;
    for (const int number : {3, 4, 5}) {
        first.send(intPackage(number), true);
        pumpUntil([] { return false; }, std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(pumpUntil([&] { return first.partnerCount() == 0; }));
    first.send(intPackage(6), true);
    second.lossShare = 0;
    arrived.clear();
    ASSERT_TRUE(pumpUntil([&] { return take(), arrived.size() >= 4; }));
    pumpUntil([] { return false; }, std::chrono::milliseconds(200));
    take();
    EXPECT_EQ(arrived, (std::vector<int>{3, 4, 5, 6}));
}

// The partner took what was sent, but we never heard so, and our connection timed out: it goes out again once the
// partner is back, and the partner, which is the same game as before, takes each package once.
TEST_F(Transport, WhatThePartnerTookBeforeTheDropIsNotTakenTwice) {
    ASSERT_NO_FATAL_FAILURE(reconnectWithShortTimeouts());

    std::vector<int> arrived;
    const auto take = [&] {
        for (const NetPackage& package : drain(second)) arrived.push_back(numberIn(package));
    };
    first.lossShare = 1;
    for (const int number : {0, 1, 2}) first.send(intPackage(number), true);
    ASSERT_TRUE(pumpUntil([&] { return take(), first.partnerCount() == 0; }));
    EXPECT_EQ(arrived, (std::vector<int>{0, 1, 2}));
    first.lossShare = 0;
    first.send(intPackage(3), true);
    ASSERT_TRUE(pumpUntil([&] { return take(), std::ranges::count(arrived, 3) == 1; }));
    pumpUntil([] { return false; }, std::chrono::milliseconds(300));
    take();
    EXPECT_EQ(arrived, (std::vector<int>{0, 1, 2, 3}));
}

// When a game hears that the connection it opened is up, the partner's end may not yet have heard the answer, and
// refuses what comes until it does. The partner counts only once it can take what is sent to it.
TEST(TransportLink, ThePartnerCountsOnlyOnceItsEndIsOpen) {
    resetProcess();
    TableSettings settings{.port = test::freePort(), .partnerPort = test::freePort()};
    DatagramTransport first, second;
    ASSERT_TRUE(first.init(settings));
    ASSERT_TRUE(second.init(settings));
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); };
    // The first asks; the second answers and asks too, and then hears nothing more, so that the first's answers are
    // lost: the second's end of the first's connection stays half open.
    first.update();
    pause();
    second.update();
    second.lossShare = 1;
    pause();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    bool counted = false;
    while (std::chrono::steady_clock::now() < end) {
        ++Time::frameCount;
        first.update();
        second.update();
        counted |= first.partnerCount() != 0;
        pause();
    }
    EXPECT_FALSE(counted) << "counted a partner that cannot hear";

    first.send(intPackage(8), true);
    second.lossShare = 0;
    const auto later = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (second.recievingMessages.empty() && std::chrono::steady_clock::now() < later) {
        ++Time::frameCount;
        first.update();
        second.update();
        pause();
    }
    ASSERT_EQ(second.recievingMessages.size(), 1U);
    EXPECT_EQ(numberIn(*second.poll()), 8);
    resetProcess();
}

// A partner whose own connection cannot be made (here it has room for one only, and takes ours) is heard on ours, and
// answered there once it has spoken on it.
TEST(TransportLink, OneConnectionOpenAtBothEndsIsEnough) {
    resetProcess();
    TableSettings settings{.port = test::freePort(), .partnerPort = test::freePort()};
    DatagramTransport first;
    ASSERT_TRUE(first.init(settings));
    const ENetAddress address{.host = ENET_HOST_ANY, .port = settings.partnerPort};
    ENetHost* partner = enet_host_create(&address, 1, 2, 0, 0);
    ASSERT_NE(partner, nullptr);
    ENetPeer* connection = nullptr;
    std::vector<int> heard;
    const auto step = [&] {
        ++Time::frameCount;
        first.update();
        ENetEvent event;
        while (enet_host_service(partner, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) connection = event.peer;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                const auto batch = SerializedNetPackageBatch::read(
                    ByteSpan(*DatagramTransport::decompress(ByteSpan(event.packet->data, event.packet->dataLength))));
                for (const auto& package : *batch->packages) heard.push_back(numberIn(*package));
                enet_packet_destroy(event.packet);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    };
    for (int frame = 0; frame < 200 && !connection; ++frame) step();
    ASSERT_NE(connection, nullptr);
    for (int frame = 0; frame < 20; ++frame) step();
    EXPECT_EQ(first.partnerCount(), 0) << "the partner has not shown that its end is open";

    const Bytes datagram = DatagramTransport::compress(SerializedNetPackageBatch::write(
        NetPackageBatch{.packages = std::vector<std::optional<NetPackage>>{intPackage(4)}}));
    enet_peer_send(connection, 0, enet_packet_create(datagram.data(), datagram.size(), ENET_PACKET_FLAG_RELIABLE));
    for (int frame = 0; frame < 200 && first.recievingMessages.empty(); ++frame) step();
    ASSERT_EQ(first.recievingMessages.size(), 1U);
    EXPECT_EQ(first.partnerCount(), 1);
    first.send(intPackage(5), true);
    for (int frame = 0; frame < 200 && heard.empty(); ++frame) step();
    EXPECT_EQ(heard, std::vector<int>{5});
    first.endSession();
    enet_host_destroy(partner);
    resetProcess();
}

TEST(Inflater, TakesOneRawStreamAndNoMore) {
    Bytes batch = SerializedNetPackageBatch::write(
        NetPackageBatch{.packages = std::vector<std::optional<NetPackage>>(40, intPackage(3))});
    Bytes datagram = DatagramTransport::compress(batch);
    EXPECT_LT(datagram.size(), batch.size());
    EXPECT_NE(datagram[0], 0x78) << "no zlib header";
    EXPECT_EQ(DatagramTransport::decompress(datagram), batch);

    datagram.insert(datagram.end(), {1, 2, 3});
    EXPECT_EQ(DatagramTransport::decompress(datagram), batch) << "what follows the stream is ignored";
    datagram.resize(datagram.size() - 8);
    EXPECT_EQ(DatagramTransport::decompress(datagram), std::nullopt) << "cut short";
    EXPECT_EQ(DatagramTransport::decompress(Bytes{0xFF, 0xFF, 0xFF}), std::nullopt);
    EXPECT_EQ(DatagramTransport::decompress(Bytes{}), std::nullopt);

    const Bytes zeros(8 << 20, 0);
    const Bytes bomb = DatagramTransport::compress(zeros);
    EXPECT_LT(bomb.size(), 20000U);
    EXPECT_EQ(DatagramTransport::decompress(bomb), std::nullopt) << "inflates past the limit";
    EXPECT_EQ(DatagramTransport::decompress(bomb, zeros.size())->size(), zeros.size());
}

}  // namespace
}  // namespace hx

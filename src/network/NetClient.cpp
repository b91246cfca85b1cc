/*
 * Runs this device's side of a two-player session over one shared link. `init` opens the link and
 * clears the handshake flags, then `update`, once a frame, steps the link and sends `IsInited`
 * when a partner is there and `IsReady` once `isOtherInited` is set. All state is static, so the
 * flags carry the handshake from frame to frame.
 */
#include "network/NetClient.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "network/DatagramTransport.h"
#include "network/NetSerialized.h"
#include "network/TableSettings.h"

namespace hx {
namespace {

constexpr float PING_PERIOD = 1.0f;

/// The link of this run: the transport between two games when the table switch is on, else none.
std::unique_ptr<NetLink> openLink() {
    if (!TableSettings::current.table) return nullptr;
    auto transport = std::make_unique<DatagramTransport>();
    // A transport that fails to start is destroyed here. The null is the same as for a switch that
    // is off, so `init` looks at the switch again to set `linkFailed`.
    if (!transport->init(TableSettings::current)) return nullptr;
    return transport;
}

}  // namespace

std::int32_t NetClient::drawNumber() {
    if (!numbersSeeded) {
        // Two games that drew the same numbers would tie for ever, so the numbers do not come from the game's seed.
        numbers = Random((std::uint64_t(std::random_device{}()) << 32) | std::random_device{}());
        numbersSeeded = true;
    }
    constexpr std::uint32_t span = 0xFFFFFFFFu;  // the values from -2^31 to 2^31 - 2
    // The subtraction is done in 64 bits because a remainder can be too large for an int32: 0
    // becomes -2147483648 and 4294967294 becomes 2147483646.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(numbers.next() % span) - 2147483648LL);
}

void NetClient::init() {
    if (inited) return;
    Log::message("initing NetClient");
    // A link outlives `endSession`, so a later session takes it up again; one that failed to open
    // is tried anew.
    if (!link) link = openLink();
    linkFailed = TableSettings::current.table && !link;
    if (link) link->clearQueues();
    myNumber = drawNumber();
    handshakeDone = isKing = sentIsReady = isOtherInited = sendIsInited = sentInitedAck = heardReady = false;
    takingPartnerIn = partnerCameBack = false;
    inited = true;
}

void NetClient::takePartnerIn() {
    Log::message("The partner came back: the handshake starts again");
    myNumber = drawNumber();
    // Unlike `init`, this leaves `sendIsInited` as it was, so `update` does not open the handshake
    // a second time.
    handshakeDone = isKing = sentIsReady = isOtherInited = sentInitedAck = heardReady = false;
    takingPartnerIn = partnerCameBack = true;
}

void NetClient::update() {
    if (link) {
        link->update();
        // The count is taken even with no session open, so a restart between sessions does not
        // disturb the next one. A jump from 1 to 3 restarts the handshake once.
        if (const int restarts = link->partnerRestarts(); restarts != seenRestarts) {
            seenRestarts = restarts;
            if (inited) takePartnerIn();
        }
    }
    if (!inited) return;
    // Whoever finds the partner first opens the handshake; the partner's answer brings its own `IsInited` back.
    if (!sendIsInited && partnerCount() > 0) {
        sendIsInited = true;
        sendPackage({NetPackageType::IsInited}, true);
    }
    if (!sentIsReady && isOtherInited) {
        sentIsReady = true;
        const Handshake handshake{.menuOpenedTimestamp = menuOpenedTimestamp, .number = myNumber};
        sendPackage({NetPackageType::IsReady, SerializedHandshake::write(handshake)}, true);
    }
    if (pingEnabled) {
        pingTimer += Time::deltaTime;
        if (pingTimer > PING_PERIOD) {
            // Time beyond the period is discarded: after a frame that ends at 1.02, counting
            // begins again at 0.
            pingTimer = 0;
            sendPingPacket(true);
            sendPingPacket(false);
        }
    }
}

void NetClient::sendPingPacket(bool reliable) {
    ByteWriter payload;
    payload.write(Time::now());
    payload.write(static_cast<std::uint8_t>(reliable ? 1 : 0));
    sendPackage({NetPackageType::Ping, std::move(payload.bytes)}, reliable);
}

void NetClient::sendPackage(NetPackage package, bool reliable) {
    if (link) link->send(std::move(package), reliable);
}

std::optional<NetPackage> NetClient::pollPackage() {
    return link ? link->poll() : std::nullopt;
}

int NetClient::partnerCount() {
    return link ? link->partnerCount() : 0;
}

void NetClient::endSession() {
    if (!inited) return;
    Log::message("Ending multiplayer session");
    // The link stays open and `update` still steps it; the other flags keep their last values
    // until the next `init`.
    inited = false;
}

void NetClient::debugReportPacketInfo(int size, PacketInfoIds id) {
    packetStats[static_cast<size_t>(packetStatsIndex)] = {Time::now(), size, id};
    packetStatsIndex = (packetStatsIndex + 1) % PACKET_STATS;
}

void NetClient::dropped(std::string_view what) {
    if (drops >= LOGGED_DROPS) return;
    Log::warning("Dropped from the partner {}, which no game sends", what);
    // The fiftieth drop logs its own line and then this one; from the next on, the test at the top
    // returns first.
    if (++drops == LOGGED_DROPS) Log::warning("Further values that no game sends are dropped without a word");
}

void NetClient::forget() {
    link.reset();
    linkFailed = false;
    menuOpenedTimestamp = 0;
    inited = handshakeDone = isKing = isOtherInited = sentIsReady = sendIsInited = sentInitedAck = pingEnabled = false;
    heardReady = takingPartnerIn = partnerCameBack = false;
    myNumber = pingStatReliable = pingStatUnreliable = packetStatsIndex = drops = seenRestarts = 0;
    pingTimer = 0;
    packetStats = {};
}

}  // namespace hx

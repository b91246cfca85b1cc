#include "network/DatagramTransport.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "network/NetClient.h"
#include "network/NetSerialized.h"
#include "network/TableSettings.h"

namespace hx {
namespace {

// Ours to the partner and the partner's to us, and one more, so that a stranger is heard and refused.
constexpr std::size_t CONNECTIONS = 3;
constexpr std::size_t CHANNELS = 2;
constexpr std::size_t PING_PAYLOAD = 5;

bool startEnet() {
    static const bool started = [] {
        if (enet_initialize() != 0) return false;
        std::atexit(enet_deinitialize);
        return true;
    }();
    return started;
}

// The transport of each host, whose share of arriving datagrams it loses, for tests; ENet gives a host no place for
// data of our own.
std::unordered_map<const ENetHost*, DatagramTransport*>& transports() {
    static std::unordered_map<const ENetHost*, DatagramTransport*> byHost;
    return byHost;
}

int ENET_CALLBACK loseSome(ENetHost* host, ENetEvent*) {
    static std::minstd_rand dice(std::random_device{}());
    const auto transport = transports().find(host);
    if (transport == transports().end() || transport->second->lossShare <= 0) return 0;
    if (std::uniform_real_distribution<float>(0, 1)(dice) >= transport->second->lossShare) return 0;
    ++transport->second->datagramsLost;
    return 1;
}

// ENet doubles the wait of each unacknowledged reliable command without end; it stops at `longest` milliseconds, and
// a command whose wait stopped there counts as doubled as far as the peer's timeout limit asks.
void limitResendWaits(ENetPeer& peer, enet_uint32 longest) {
    for (ENetList* commands : {&peer.sentReliableCommands, &peer.outgoingCommands}) {
        for (ENetListIterator node = enet_list_begin(commands); node != enet_list_end(commands);
             node = enet_list_next(node)) {
            auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
            command.roundTripTimeout = std::min(command.roundTripTimeout, longest);
            command.roundTripTimeoutLimit = std::min(command.roundTripTimeoutLimit, longest);
        }
    }
}

std::string addressText(const ENetAddress& address) {
    char text[64] = "?";
    enet_address_get_host_ip(&address, text, sizeof text);
    return fmt::format("{}:{}", text, address.port);
}

}  // namespace

bool DatagramTransport::init(const TableSettings& settings) {
    endSession();
    connected = false;
    clearQueues();
    if (!startEnet()) {
        Log::warning("The network cannot be started: the two-player boxes have no partner");
        return false;
    }
    ENetAddress partner{};
    if (enet_address_set_host(&partner, settings.partnerAddress.c_str()) != 0) {
        Log::warning("The partner's address {} is not known", settings.partnerAddress);
        return false;
    }
    partnerHost = partner.host;
    senderNumber = (std::uint64_t(std::random_device{}()) << 32) | std::random_device{}();
    datagramsSent = 0;
    partnerSender.reset();
    partnerNext = 0;

    // The second game on one machine finds the first one's port taken, and takes the other.
    for (const auto& [own, other] :
         {std::pair(settings.port, settings.partnerPort), std::pair(settings.partnerPort, settings.port)}) {
        const ENetAddress address{.host = ENET_HOST_ANY, .port = own};
        hostId = enet_host_create(&address, CONNECTIONS, CHANNELS, 0, 0);
        if (hostId) {
            ownPort = own;
            partnerPort = other;
            break;
        }
    }
    if (!hostId) {
        Log::warning("Neither port {} nor {} is free: the two-player boxes have no partner", settings.port,
                     settings.partnerPort);
        return false;
    }
    // ENet seeds the numbers that tell one connection from another with the host's address and the second: a game
    // that started again within the second, its host where the last one was, would ask with the number of the old
    // connection, which the partner takes for a repeat of it and never answers.
    hostId->randomSeed = static_cast<enet_uint32>(senderNumber >> 32);
    hostId->maximumPacketSize = LARGEST_DATAGRAM;
    hostId->intercept = loseSome;
    transports()[hostId] = this;
    Log::message("Listening on port {} for the partner at {}", ownPort, addressText({partnerHost, partnerPort}));
    connect();
    return true;
}

void DatagramTransport::connect() {
    const ENetAddress partner{.host = partnerHost, .port = partnerPort};
    retryAt.reset();
    ++connectionsAsked;
    connectionId = enet_host_connect(hostId, &partner, CHANNELS, run());
    keepAlive(connectionId);
}

void DatagramTransport::keepAlive(ENetPeer* peer) const {
    if (peer) enet_peer_timeout(peer, timeouts.limit, timeouts.minimum, timeouts.maximum);
}

void DatagramTransport::endSession() {
    if (!hostId) return;
    transports().erase(hostId);
    // Said at once, so that the partner need not wait for its connection to time out.
    for (ENetPeer* peer : {connectionId, partnerConnection}) {
        if (peer) enet_peer_disconnect_now(peer, 0);
    }
    enet_host_destroy(hostId);
    hostId = nullptr;
    connectionId = partnerConnection = sendingConnection = nullptr;
    connected = false;
    undelivered.clear();
    retryAt.reset();
    retryWait = FIRST_RETRY;
    refused.clear();
    partnerRun.reset();
}

void DatagramTransport::send(NetPackage package, bool reliable) {
    (reliable ? sendingPackagesReliable : sendingPackagesUnreliable).push_back(std::move(package));
}

std::optional<NetPackage> DatagramTransport::poll() {
    if (recievingMessages.empty()) return std::nullopt;
    std::optional<NetPackage> package = std::make_optional(std::move(recievingMessages.front()));
    recievingMessages.pop_front();
    return package;
}

void DatagramTransport::clearQueues() {
    sendingPackagesReliable.clear();
    sendingPackagesUnreliable.clear();
    recievingMessages.clear();
    held.clear();
    undelivered.clear();
}

void DatagramTransport::update() {
    if (!hostId) return;
    if (retryAt && std::chrono::steady_clock::now() >= *retryAt) connect();
    if (connected) {
        // What a dropped connection did not deliver goes first, so that the partner takes it in the order it was sent.
        for (auto& [number, datagram] : std::exchange(undelivered, {})) sendDatagram(std::move(datagram), true);
        sendQueue(sendingPackagesReliable, true);
        sendQueue(sendingPackagesUnreliable, false);
    }

    ENetEvent event;
    while (enet_host_service(hostId, &event, 0) > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_RECEIVE:
                if (isPartner(event.peer)) {
                    // The partner sends only where its end is open: ours is open at both ends too.
                    if (!sendingConnection) sendOn(event.peer);
                    NetClient::debugReportPacketInfo(static_cast<int>(event.packet->dataLength),
                                                     NetClient::PacketInfoIds::Receive);
                    const ByteSpan datagram(event.packet->data, event.packet->dataLength);
                    const bool reliable = (event.packet->flags & ENET_PACKET_FLAG_RELIABLE) != 0;
                    if (delaySeconds > 0) {
                        held.push_back({Time::now() + delaySeconds, Bytes(datagram.begin(), datagram.end()), reliable});
                    } else {
                        receive(datagram, reliable);
                    }
                }
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_CONNECT: onConnect(event.peer, event.data); break;
            case ENET_EVENT_TYPE_DISCONNECT: onDisconnect(event.peer, event.data); break;
            case ENET_EVENT_TYPE_NONE: break;
        }
    }
    for (ENetPeer* peer = hostId->peers; peer != hostId->peers + hostId->peerCount; ++peer)
        limitResendWaits(*peer, timeouts.longestWait);
    while (!held.empty() && held.front().due <= Time::now()) {
        receive(held.front().datagram, held.front().reliable);
        held.pop_front();
    }
}

void DatagramTransport::sendQueue(std::deque<NetPackage>& queue, bool reliable) {
    if (queue.empty()) return;
    NetPackageBatch batch{.packages = std::vector<std::optional<NetPackage>>()};
    batch.packages->reserve(queue.size());
    for (NetPackage& package : queue) batch.packages->emplace_back(std::move(package));
    queue.clear();
    Bytes datagram = compress(SerializedNetPackageBatch::write(batch));
    if (!reliable) return sendDatagram(std::move(datagram), false);
    const std::uint64_t number = datagramsSent++;
    ByteWriter trailer;
    trailer.write(senderNumber);
    trailer.write(number);
    datagram.insert(datagram.end(), trailer.bytes.begin(), trailer.bytes.end());
    sendDatagram(std::move(datagram), true, number);
}

void DatagramTransport::sendDatagram(Bytes datagram, bool reliable, std::uint64_t number) {
    NetClient::debugReportPacketInfo(static_cast<int>(datagram.size()), reliable
                                                                            ? NetClient::PacketInfoIds::SendReliable
                                                                            : NetClient::PacketInfoIds::SendUnreliable);
    ENetPacket* packet = enet_packet_create(datagram.data(), datagram.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (!packet) return;
    if (reliable) {
        packet->userData = new InFlight{this, number};
        packet->freeCallback = onPacketFreed;
    }
    if (enet_peer_send(sendingConnection, reliable ? myReliableChannelId : myUnreliableChannelId, packet) != 0)
        enet_packet_destroy(packet);
}

void DatagramTransport::onPacketFreed(ENetPacket* packet) {
    const std::unique_ptr<InFlight> inFlight(static_cast<InFlight*>(packet->userData));
    packet->userData = nullptr;
    // ENet marks a packet sent once the partner has acknowledged it; one freed unmarked went with its connection.
    if (!inFlight || (packet->flags & ENET_PACKET_FLAG_SENT) != 0) return;
    DatagramTransport& transport = *inFlight->transport;
    if (transport.hostId)
        transport.undelivered.emplace(inFlight->number, Bytes(packet->data, packet->data + packet->dataLength));
}

bool DatagramTransport::isPartner(const ENetPeer* peer) const {
    return peer && (peer == connectionId || peer == partnerConnection);
}

void DatagramTransport::sendOn(ENetPeer* peer) {
    sendingConnection = peer;
    connected = true;
    retryWait = FIRST_RETRY;
    Log::message("Connected");
}

std::uint32_t DatagramTransport::run() const {
    return static_cast<std::uint32_t>(senderNumber) | 1;
}

void DatagramTransport::onConnect(ENetPeer* peer, std::uint32_t run) {
    // Ours: the partner's end may not have heard our answer yet.
    if (peer == connectionId) return;
    // The partner's own connection to us, open at both ends. A game that restarted connects anew.
    if (peer->address.host == partnerHost && peer->address.port == partnerPort) {
        const bool restarted = partnerRun && run != *partnerRun;
        partnerRun = run;
        if (restarted) return takeRestartedPartner(peer);
        if (partnerConnection && partnerConnection != peer) {
            if (sendingConnection == partnerConnection) sendingConnection = nullptr;
            enet_peer_reset(partnerConnection);
        }
        partnerConnection = peer;
        keepAlive(peer);
        if (!sendingConnection) sendOn(peer);
        return;
    }
    if (refused.size() <= NAMED_STRANGERS && refused.emplace(peer->address.host, peer->address.port).second) {
        if (refused.size() <= NAMED_STRANGERS) {
            Log::warning("Refused a connection from {}, which is not the partner", addressText(peer->address));
        } else {
            Log::warning("Refused a connection from {}, which is not the partner; further strangers go unlogged",
                         addressText(peer->address));
        }
    }
    enet_peer_disconnect_now(peer, 0);
}

void DatagramTransport::takeRestartedPartner(ENetPeer* peer) {
    Log::message("The partner's game started again");
    ++restarts;
    // The old run's connections are dead, or soon will be, and ours would carry nothing to the new one until it timed
    // out. What was queued or undelivered was meant for the old run.
    if (connectionId) enet_peer_reset(connectionId);
    if (partnerConnection && partnerConnection != peer) enet_peer_reset(partnerConnection);
    connectionId = sendingConnection = nullptr;
    sendingPackagesReliable.clear();
    sendingPackagesUnreliable.clear();
    undelivered.clear();
    partnerSender.reset();
    partnerConnection = peer;
    keepAlive(peer);
    sendOn(peer);
    connect();
}

void DatagramTransport::onDisconnect(ENetPeer* peer, std::uint32_t error) {
    if (peer == sendingConnection) {
        Log::message("Disconnected, error:{}", error);
        sendingConnection = nullptr;
        connected = false;
    }
    if (peer == partnerConnection) {
        partnerConnection = nullptr;
    } else if (peer == connectionId) {
        // The partner went away, has not come yet, or refused us: keep asking, so that it finds us when it comes back,
        // but less and less often while it does not come.
        connectionId = nullptr;
        retryAt = std::chrono::steady_clock::now() + retryWait;
        retryWait = std::min(retryWait * 2, LONGEST_RETRY);
    } else {
        return;
    }
    // The partner's connection, where it stays, is open at both ends.
    if (!sendingConnection && partnerConnection) sendOn(partnerConnection);
}

bool DatagramTransport::takenBefore(ByteSpan trailer) {
    ByteReader reader(trailer);
    const auto sender = reader.read<std::uint64_t>();
    const auto number = reader.read<std::uint64_t>();
    if (sender == partnerSender && number < partnerNext) return true;
    partnerSender = sender;
    partnerNext = number + 1;
    return false;
}

void DatagramTransport::receive(ByteSpan datagram, bool reliable) {
    std::size_t streamLength = 0;
    const std::optional<Bytes> inflated = decompress(datagram, LARGEST_BATCH, &streamLength);
    if (!inflated) return;
    if (reliable && datagram.size() - streamLength == RELIABLE_TRAILER && takenBefore(datagram.subspan(streamLength)))
        return;
    std::optional<NetPackageBatch> batch;
    try {
        batch = SerializedNetPackageBatch::read(ByteSpan(*inflated));
    } catch (const FormatError&) {
        return;
    }
    if (!batch || !batch->packages) return;
    // In the order of the batch, so that the later of two values is the one that stays.
    for (const std::optional<NetPackage>& package : *batch->packages) {
        if (package) deliver(*package);
    }
}

void DatagramTransport::deliver(const NetPackage& package) {
    const bool ping = package.type == NetPackageType::Ping, reply = package.type == NetPackageType::PingReply;
    if (!ping && !reply) return recievingMessages.push_back(package);
    if (!package.data || package.data->size() < PING_PAYLOAD) return;
    ByteReader reader(*package.data);
    const auto sent = reader.read<float>();
    const bool reliable = reader.read<std::uint8_t>() != 0;
    if (ping) return send({NetPackageType::PingReply, package.data}, reliable);
    // Our own time, sent back: no later than now.
    if (!(sent >= 0 && sent <= Time::now())) return NetClient::dropped(fmt::format("a PingReply of time {}", sent));
    const auto milliseconds = static_cast<std::int32_t>((Time::now() - sent) * 1000);
    (reliable ? NetClient::pingStatReliable : NetClient::pingStatUnreliable) = milliseconds;
}

}  // namespace hx

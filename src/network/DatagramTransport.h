#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "network/NetLink.h"

struct _ENetHost;
struct _ENetPeer;
struct _ENetPacket;

namespace hx {

struct TableSettings;

/// Two games over UDP: a reliable and an unreliable channel to the partner, each carrying at most one datagram per
/// step, which is the byte form of a `NetPackageBatch` of every package queued since the last step, as raw DEFLATE.
///
/// Each game listens on its own port and connects to the partner's; when the own port is taken (the partner on the
/// same machine took it first) the two ports are swapped. Only the paired partner, the address and port that the
/// settings name, may connect: any other connection is refused.
///
/// Packages come in on either connection, and go out on one that is known to be open at both ends: when we hear of a
/// connection that we opened, the partner's end may not have heard our answer yet, and until it does it refuses what
/// we send there. The partner's own connection is open at both ends by the time we hear of it, and ours once the
/// partner sends on it; the first of the two carries our packages for as long as it lasts, so that they keep their
/// order. A reliable datagram counts as delivered only once the partner has acknowledged it: one still in flight when
/// its connection drops goes out again, before anything newer, as soon as the partner is back. As the partner may have
/// taken it and only its acknowledgement been lost, each reliable datagram carries after its DEFLATE stream the
/// sender's number for this run of the transport and its own place in the sender's order, both 8 bytes little-endian;
/// one that comes a second time is dropped. A datagram without them is taken as it is.
///
/// Each connection carries in its request the run of the transport that asks for it. A partner that connects from a
/// run other than the one we knew has started again: its old connections are closed, and what was queued or
/// undelivered for the old run is forgotten.
class DatagramTransport final : public NetLink {
public:
    /// Far more than a batch of the game's packages; a datagram that would inflate to more is dropped.
    static constexpr std::size_t LARGEST_BATCH = 1 << 20;
    static constexpr std::size_t LARGEST_DATAGRAM = 256 << 10;

    DatagramTransport() = default;
    DatagramTransport(const DatagramTransport&) = delete;
    DatagramTransport& operator=(const DatagramTransport&) = delete;
    ~DatagramTransport() override { endSession(); }

    /// Opens the host and the connection to the partner. False, with a warning, when neither port can be bound.
    bool init(const TableSettings& settings);
    /// Sends both queues, then handles every waiting network event.
    void update() override;
    /// 1 while a connection to the partner is open at both ends, and so the partner hears what we send.
    int getPartnerCount() const { return connected ? 1 : 0; }
    /// Closes the host, its socket and its connections.
    void endSession();

    void send(NetPackage package, bool reliable) override;
    std::optional<NetPackage> poll() override;
    int partnerCount() const override { return getPartnerCount(); }
    void clearQueues() override;
    int partnerRestarts() const override { return restarts; }

    /// Raw DEFLATE at the best compression.
    static Bytes compress(ByteSpan bytes);
    /// Inflates the raw DEFLATE stream at the start of the bytes, up to its final block; what follows is ignored.
    /// Nothing when the stream is damaged, cut short or would inflate to more than `limit` bytes.
    static std::optional<Bytes> decompress(ByteSpan bytes, std::size_t limit = LARGEST_BATCH,
                                           std::size_t* streamLength = nullptr);
    /// What follows the DEFLATE stream of a reliable datagram.
    static constexpr std::size_t RELIABLE_TRAILER = 16;

    /// The port that this game listens on, once `init` has bound it.
    std::uint16_t boundPort() const { return ownPort; }

    /// For tests on one machine: a share of the UDP datagrams that arrive is lost before the transport sees them
    /// (so the reliable channel sends again), and each batch is held back this many seconds of game time.
    float lossShare = 0;
    float delaySeconds = 0;
    /// How many arriving datagrams `lossShare` has lost.
    std::uint64_t datagramsLost = 0;
    /// How many times this transport has asked the partner for a connection.
    std::uint64_t connectionsAsked = 0;

    /// After our connection drops without the partner having come, the next is asked for after `FIRST_RETRY`, and
    /// each time after twice as long, up to `LONGEST_RETRY`: a game that is refused (it is not the partner that the
    /// settings of the game it reaches name) would otherwise be refused again at once, many times a second.
    static constexpr std::chrono::milliseconds FIRST_RETRY{250}, LONGEST_RETRY{8000};
    /// Strangers refused with a warning of their own; past that many, the rest are refused without a word.
    static constexpr std::size_t NAMED_STRANGERS = 64;

    /// How long the partner may stay silent before its connection counts as dropped, in the terms of
    /// `enet_peer_timeout`: after `minimum` milliseconds without an acknowledgement once a datagram has been sent
    /// about five times (its wait doubled up to `limit` times the first), or after `maximum` in any case. ENet's own
    /// 5 and 30 seconds suit a host serviced often; a game services it once a frame, and a frame may take seconds
    /// while a level loads on a busy device, so that a quarter of the datagrams lost on top would drop a partner who is
    /// there. A partner that leaves says so at once. Set before `init`.
    ///
    /// ENet doubles the wait before it sends an unacknowledged datagram again, and would go on doubling it: under a
    /// quarter of the datagrams lost, one in a few hundred would wait half a minute. The wait stops at `longestWait`
    /// milliseconds instead, and a wait that has stopped there counts as doubled up to `limit`.
    struct PeerTimeouts {
        std::uint32_t limit = 32;
        std::uint32_t minimum = 20000;
        std::uint32_t maximum = 60000;
        std::uint32_t longestWait = 1000;
    } timeouts;

    std::deque<NetPackage> sendingPackagesReliable;
    std::deque<NetPackage> sendingPackagesUnreliable;
    std::deque<NetPackage> recievingMessages;
    std::uint8_t myReliableChannelId = 0;
    std::uint8_t myUnreliableChannelId = 1;
    bool connected = false;

private:
    struct Held {
        float due = 0;
        Bytes datagram;
        bool reliable = false;
    };
    /// A reliable datagram that ENet carries, until it is acknowledged or its connection drops.
    struct InFlight {
        DatagramTransport* transport = nullptr;
        std::uint64_t number = 0;
    };

    void sendQueue(std::deque<NetPackage>& queue, bool reliable);
    void connect();
    void onConnect(_ENetPeer* peer, std::uint32_t run);
    void takeRestartedPartner(_ENetPeer* peer);
    /// Ours, as a connection to the partner carries it: never 0, which is no run.
    std::uint32_t run() const;
    void sendOn(_ENetPeer* peer);
    void onDisconnect(_ENetPeer* peer, std::uint32_t error);
    void receive(ByteSpan datagram, bool reliable);
    /// Whether a reliable datagram with this trailer has been taken already.
    bool takenBefore(ByteSpan trailer);
    void keepAlive(_ENetPeer* peer) const;
    void deliver(const NetPackage& package);
    bool isPartner(const _ENetPeer* peer) const;
    void sendDatagram(Bytes datagram, bool reliable, std::uint64_t number = 0);
    static void onPacketFreed(_ENetPacket* packet);

    _ENetHost* hostId = nullptr;
    _ENetPeer* connectionId = nullptr;       ///< Ours, to the partner.
    _ENetPeer* partnerConnection = nullptr;  ///< The partner's, to us.
    _ENetPeer* sendingConnection = nullptr;  ///< The one of the two that carries ours.
    std::uint32_t partnerHost = 0;
    std::uint16_t ownPort = 0;
    std::uint16_t partnerPort = 0;
    std::deque<Held> held;
    /// Reliable datagrams whose connection dropped before the partner acknowledged them, by the order they were sent.
    std::map<std::uint64_t, Bytes> undelivered;
    std::uint64_t datagramsSent = 0;
    std::uint64_t senderNumber = 0;
    /// The partner's number for its run, and the place after the last reliable datagram taken from it.
    std::optional<std::uint64_t> partnerSender;
    std::uint64_t partnerNext = 0;
    /// When to ask again for our connection, while there is none; and how long to wait after the next drop.
    std::optional<std::chrono::steady_clock::time_point> retryAt;
    std::chrono::milliseconds retryWait = FIRST_RETRY;
    /// The partner's run, as its connection to us tells it; a new one is a game that started again, to which nothing
    /// that was meant for the old one goes.
    std::optional<std::uint32_t> partnerRun;
    int restarts = 0;
    /// The addresses and ports that have been refused, each named in the log once.
    std::set<std::pair<std::uint32_t, std::uint16_t>> refused;
};

}  // namespace hx

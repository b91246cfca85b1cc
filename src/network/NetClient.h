#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Random.h"
#include "network/NetLink.h"

namespace hx {

enum class NetPacketInfoIds {
    SendReliable,
    SendUnreliable,
    Receive,
    CollaborationSendReliable,
    CollaborationSendUnreliable,
    CollaborationReceive,
    Count
};

/// One datagram sent or received, for debugging.
struct NetPacketInfo {
    float timeSent = 0;
    std::int32_t bytes = 0;
    NetPacketInfoIds id = NetPacketInfoIds::SendReliable;
};

/// This device's side of a two-player session: the handshake that finds the partner and elects the device that leads,
/// and the only way that packages leave or reach the device. Without a link (the table switch off) nothing is sent,
/// nothing arrives and there is never a partner, so the device always plays alone and always decides.
struct NetClient {
    using PacketInfoIds = NetPacketInfoIds;
    using PacketInfo = NetPacketInfo;
    static constexpr int PACKET_STATS = 1000;

    /// What carries the packages; made by the first `init` when the table switch is on, and kept for the process.
    static inline std::unique_ptr<NetLink> link;
    /// The table switch is on and the last `init` could not open the link (neither port free, or the partner's
    /// address unknown): no partner can come, and the screens say so rather than wait.
    static inline bool linkFailed = false;

    /// When this device's player opened the two-player boxes, in milliseconds since 1970; the menu's own.
    static inline std::int64_t menuOpenedTimestamp = 0;
    static inline bool inited = false;  ///< A session is open.
    static inline std::int32_t myNumber = 0;
    static inline bool handshakeDone = false;  ///< The election has settled.
    static inline bool isKing = false;         ///< This device leads.
    static inline bool isOtherInited = false;  ///< The partner has answered our `IsInited`.
    static inline bool sentIsReady = false;
    static inline bool sendIsInited = false;  ///< Our own `IsInited` has gone out.
    static inline bool sentInitedAck = false;
    static inline bool heardReady = false;  ///< The partner's `IsReady` of this session has come.
    /// The partner opened its session anew within ours, as a game that started again or came back does: the handshake
    /// runs again from its start, and until its election settles no element data goes out.
    static inline bool takingPartnerIn = false;
    /// Set with `takingPartnerIn`, for the dispatcher to take the level back to its start; the dispatcher clears it.
    static inline bool partnerCameBack = false;
    static inline bool pingEnabled = false;
    static inline float pingTimer = 0;
    static inline std::int32_t pingStatReliable = 0;  ///< Milliseconds, as last measured.
    static inline std::int32_t pingStatUnreliable = 0;
    static inline std::array<PacketInfo, PACKET_STATS> packetStats{};
    static inline int packetStatsIndex = 0;

    /// Opens a session, unless one is open: a new tie-break number, the handshake from its start, and nothing left of
    /// what an earlier session sent or received.
    static void init();
    /// Once a frame: steps the link, then the handshake and the pings.
    static void update();
    static void sendPackage(NetPackage package, bool reliable);
    static std::optional<NetPackage> pollPackage();
    static int partnerCount();
    static void endSession();
    /// The partner came back within our session (its new `IsInited`, or its game seen to start again): the handshake
    /// from its start, as `init` begins it, with what the link holds kept, for the partner's `IsInited` is there.
    static void takePartnerIn();
    /// Notes one datagram in the ring of the last thousand.
    static void debugReportPacketInfo(int size, PacketInfoIds id);
    /// Logs, in one line, that a value of the partner's which no game sends was dropped: `what` names the package and
    /// the value. Past `LOGGED_DROPS` of them a last line says that the rest go unlogged, so a partner that sends
    /// nothing else cannot fill the log.
    static void dropped(std::string_view what);
    static constexpr int LOGGED_DROPS = 50;
    static inline int drops = 0;  ///< Drops logged in this process.

    /// A tie-break number, from -2147483648 up to but not including 2147483647.
    static std::int32_t drawNumber();
    /// Back to the state of a new process, the link closed.
    static void forget();

private:
    static void sendPingPacket(bool reliable);

    static inline int seenRestarts = 0;  ///< The link's count of the partner's restarts, as last taken.
    static inline Random numbers{0};
    static inline bool numbersSeeded = false;
};

}  // namespace hx

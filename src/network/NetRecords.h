#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Bytes.h"

namespace hx {

// The records that two devices exchange. Each is plain data whose fields start at zero, false or absent; its byte form
// is kept by its serialiser (network/NetSerialized.h).

/// What a package asks of the partner. Carried as an int32, so a partner may send any value.
enum class NetPackageType : std::int32_t {
    IsInited = 0,     ///< No data. The first one is answered with `IsInitedAck` and an `IsInited` of our own.
    IsInitedAck = 1,  ///< No data: the partner has heard our `IsInited`.
    IsReady = 2,      ///< A `Handshake`, for the election of the device that leads.
    WorldData = 3,    ///< Never sent.
    CollaborationData = 4,
    ElementDataNew = 5,             ///< Element changes, laid out by the element synchronisation.
    ElementAck = 6,                 ///< A uint32: the partner's element data is here up to that tick.
    PlaceCageNonCollaboration = 7,  ///< No data.
    StandHeight = 8,                ///< A `NetStandHeight`, while the leader sizes the stand.
    StartLevel = 9,                 ///< A `NetInt` whose number is the campaign position.
    Int = 10,                       ///< A level's `NetInt`.
    Vector3 = 11,                   ///< A level's `NetVector3`.
    Ping = 12,                      ///< A float32 send time, and 1 or 0 for the channel that answers it.
    PingReply = 13,                 ///< The ping's own bytes.
    BeginPlaying = 14,              ///< A `NetStandHeight` whose timestamp is 0: the box is placed.
    AnchorReceived = 15,            ///< A `NetInt` whose number is anchors added less anchors removed.
    SimulatedAnchorSend = 16,       ///< No data: the leader has stood the box.
};

/// One message to or from the partner.
struct NetPackage {
    NetPackageType type = NetPackageType::IsInited;
    std::optional<Bytes> data;

    bool operator==(const NetPackage&) const = default;
};

/// What one datagram carries.
struct NetPackageBatch {
    std::optional<std::vector<std::optional<NetPackage>>> packages;

    bool operator==(const NetPackageBatch&) const = default;
};

/// What a device offers in the election of the leader.
struct Handshake {
    /// Milliseconds since 1970 at which this device's player opened the two-player boxes; the earlier leads.
    std::int64_t menuOpenedTimestamp = 0;
    /// Breaks a tie of timestamps: the smaller leads.
    std::int32_t number = 0;

    bool operator==(const Handshake&) const = default;
};

/// A level's message of one number; the level chooses the meaning of `type`.
struct NetInt {
    std::int32_t type = 0;
    std::int32_t number = 0;

    bool operator==(const NetInt&) const = default;
};

/// A level's message of one vector; the level chooses the meaning of `type`.
struct NetVector3 {
    std::int32_t type = 0;
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const NetVector3&) const = default;
};

/// The height of the stand in the leader's placement.
struct NetStandHeight {
    float height = 0;     ///< Above the surface, 0 to 1.5.
    float timestamp = 0;  ///< The sender's seconds since start-up; a height older than one applied is not applied.

    bool operator==(const NetStandHeight&) const = default;
};

/// What the partner's device last knew of an element: the values last sent, or the partner's last received. Element
/// synchronisation sends a compact form of its own, never this record.
struct NetElement {
    std::int32_t id = 0;
    float current = 0;
    bool visible = false;
    bool usable = false;

    bool operator==(const NetElement&) const = default;
};

/// Marks the records that have a serialiser. `TarnIgnore` and `TarnVersion` mark nothing: every record is written at
/// version 0, field by field.
template <class Record>
constexpr bool TarnSerialization = false;
template <>
inline constexpr bool TarnSerialization<NetPackageBatch> = true;
template <>
inline constexpr bool TarnSerialization<NetPackage> = true;
template <>
inline constexpr bool TarnSerialization<Handshake> = true;
template <>
inline constexpr bool TarnSerialization<NetInt> = true;
template <>
inline constexpr bool TarnSerialization<NetVector3> = true;
template <>
inline constexpr bool TarnSerialization<NetElement> = true;
template <>
inline constexpr bool TarnSerialization<NetStandHeight> = true;
struct TarnIgnore {};
struct TarnVersion {};

}  // namespace hx

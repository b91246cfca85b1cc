#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Bytes.h"

namespace hx {

/// Keeps the elements of a two-player level in step with the partner's. Each device counts 50 ms ticks from the start
/// of the scene; an element that changes, or that the player touches or plays, is marked with the tick, and every tick
/// sends the latest values of all elements marked since the partner's last acknowledgement, so that a lost datagram is
/// made good by the next. The partner's values take hold of the element for half a second, during which it eases to
/// them and the local player cannot take it.
struct GameSync {
    static constexpr float TICK_INTERVAL = 0.05f;
    static constexpr float ACK_INTERVAL = 1.0f / 3.0f;
    static constexpr float CLAIM_LOST_TIME = 0.5f;
    /// The partner's value is reached over this long.
    static constexpr float EASE_TIME = 0.1f;
    /// Closer than this, an easing element takes the partner's value itself, which a restarted easing never reaches.
    static constexpr float SNAP_DISTANCE = 0.001f;
    static constexpr std::uint16_t INDEX_BITS = 0x3FFF;
    static constexpr std::uint16_t USABLE_BIT = 0x4000;
    static constexpr std::uint16_t VISIBLE_BIT = 0x8000;
    /// A day of ticks: no partner's data comes that long after the newest taken without any between.
    static constexpr std::uint32_t LONGEST_SILENCE = 24 * 60 * 60 * 20;

    std::uint32_t tick = 0;
    std::uint32_t peerTick = 0;  ///< The newest of the partner's data applied here, which we acknowledge.
    std::uint32_t peerAck = 0;   ///< Every change of ours up to this tick has reached the partner.
    float tickCounter = 0;
    float lastSendTimer = 0;
    static constexpr std::size_t SYNC_ENTRIES = 2048;
    std::vector<std::uint16_t> compressedSyncData;  ///< The entries being sent: index and flags.
    std::vector<float> uncompressedSyncData;        ///< Their values.

    GameSync() {
        compressedSyncData.reserve(SYNC_ENTRIES);
        uncompressedSyncData.reserve(SYNC_ENTRIES);
    }

    /// The step at the end of a two-player level's frame.
    void syncElements(float dt);
    /// The partner's element changes.
    void receiveElementData(ByteSpan payload);
    void receiveElementAck(ByteSpan payload);

private:
    void easeHeldElements(float dt);
    void takeAck(std::uint32_t ack);
    void sendChanges();
};

}  // namespace hx

#include "game/GameSync.h"

#include <utility>

#include "engine/core/Log.h"

#include "framework/LevelBase.h"
#include "network/NetClient.h"

namespace hx {
namespace {

/// The signed difference from `a` to `b` in degrees, the short way round; half a turn goes forward.
float shortWay(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

/// How far apart two positions are, round the circle for a circular element.
float distance(const Element& element, float a, float b) {
    if (!element.circular) return std::abs(a - b);
    return std::abs(shortWay(a * 360, b * 360)) / 360;
}

}  // namespace

void GameSync::syncElements(float dt) {
    easeHeldElements(dt);
    lastSendTimer += dt;
    if (lastSendTimer > ACK_INTERVAL) {
        lastSendTimer = 0;
        ByteWriter ack;
        ack.write(peerTick);
        NetClient::sendPackage({NetPackageType::ElementAck, std::move(ack.bytes)}, false);
    }
    tickCounter += dt;
    if (tickCounter > TICK_INTERVAL) {
        const auto ticks = std::max(1, static_cast<int>(tickCounter / TICK_INTERVAL));
        tick += static_cast<std::uint32_t>(ticks);
        tickCounter -= static_cast<float>(ticks) * TICK_INTERVAL;
        sendChanges();
    }
}

void GameSync::easeHeldElements(float dt) {
    for (int i = 0; i < LevelBase::elementCount; ++i) {
        Element& element = *LevelBase::elements[static_cast<size_t>(i)];
        if (element.claimLost < 0) continue;
        element.claimLost -= dt;
        const float target = element.networkElement.current;
        if (element.claimLost < 0) {
            element.current = target;
            continue;
        }
        const float t = std::clamp((CLAIM_LOST_TIME - element.claimLost) / EASE_TIME, 0.0f, 1.0f);
        if (element.circular) {
            const float a = element.previousCurrent * 360;
            element.current = (a + shortWay(a, target * 360) * t) / 360;
        } else {
            element.current = element.previousCurrent + (target - element.previousCurrent) * t;
        }
        if (distance(element, element.current, target) <= SNAP_DISTANCE) element.current = target;
    }
}

void GameSync::sendChanges() {
    for (int i = 0; i < LevelBase::elementCount; ++i) {
        Element& element = *LevelBase::elements[static_cast<size_t>(i)];
        if (element.dontSync || element.claimLost >= 0) continue;
        NetElement& mirror = element.networkElement;
        const bool changed =
            element.current != mirror.current || element.visible != mirror.visible || element.usable != mirror.usable;
        if (changed || element.focused || element.animating) element.networkTick = tick;
        mirror.current = element.current;
        mirror.visible = element.visible;
        mirror.usable = element.usable;
    }

    compressedSyncData.clear();
    uncompressedSyncData.clear();
    std::uint32_t maxTick = 0;
    for (int i = 0; i < LevelBase::elementCount; ++i) {
        const Element& element = *LevelBase::elements[static_cast<size_t>(i)];
        if (element.networkTick <= peerAck) continue;
        maxTick = std::max(maxTick, element.networkTick);
        const NetElement& mirror = element.networkElement;
        compressedSyncData.push_back(static_cast<std::uint16_t>(i) | (mirror.usable ? USABLE_BIT : 0) |
                                     (mirror.visible ? VISIBLE_BIT : 0));
        uncompressedSyncData.push_back(mirror.current);
    }
    if (compressedSyncData.empty()) return;

    ByteWriter payload;
    payload.write(maxTick);
    payload.write(peerTick);
    payload.write(static_cast<std::uint16_t>(compressedSyncData.size()));
    for (size_t k = 0; k < compressedSyncData.size(); ++k) {
        payload.write(compressedSyncData[k]);
        payload.write(uncompressedSyncData[k]);
    }
    NetClient::sendPackage({NetPackageType::ElementDataNew, std::move(payload.bytes)}, false);
    lastSendTimer = 0;
}

void GameSync::takeAck(std::uint32_t ack) {
    // The partner acknowledges only what we sent, and we have sent no tick beyond our own.
    if (ack > tick) return NetClient::dropped(fmt::format("an acknowledgement of tick {} at our tick {}", ack, tick));
    peerAck = std::max(peerAck, ack);
}

void GameSync::receiveElementAck(ByteSpan payload) {
    ByteReader reader(payload);
    if (reader.remaining() < sizeof(std::uint32_t)) return;
    takeAck(reader.read<std::uint32_t>());
}

// An entry that names no element is skipped; a payload cut short keeps the entries before the cut.
void GameSync::receiveElementData(ByteSpan payload) {
    ByteReader reader(payload);
    constexpr size_t HEADER = 10, ENTRY = 6;
    if (reader.remaining() < HEADER) return;
    const auto maxTick = reader.read<std::uint32_t>();
    takeAck(reader.read<std::uint32_t>());
    const auto count = reader.read<std::uint16_t>();
    if (maxTick <= peerTick) return;
    // The partner's ticks count from its scene's start as ours do: one far ahead of the newest taken would hold back
    // all its data after it for that long.
    if (maxTick - peerTick > LONGEST_SILENCE) {
        return NetClient::dropped(fmt::format("element data of tick {} after tick {}", maxTick, peerTick));
    }
    peerTick = maxTick;
    bool outside = false;
    for (int k = 0; k < count && reader.remaining() >= ENTRY; ++k) {
        const auto word = reader.read<std::uint16_t>();
        const auto value = reader.read<float>();
        const int index = word & INDEX_BITS;
        if (index >= LevelBase::elementCount) continue;
        // A part stands somewhere along its clip, from 0 to 1.
        if (!(value >= 0 && value <= 1)) {
            if (!std::exchange(outside, true)) NetClient::dropped(fmt::format("an element at {}", value));
            continue;
        }
        Element& element = *LevelBase::elements[static_cast<size_t>(index)];
        element.usable = (word & USABLE_BIT) != 0;
        element.visible = (word & VISIBLE_BIT) != 0;
        element.networkElement.visible = element.visible;
        element.networkElement.usable = element.usable;
        // A part that our player holds stays where the finger has it: the partner's value, sent before the partner
        // saw the press, would pull it from under the finger and lose the press. Our value goes to the partner.
        if (element.focused && element.owner == Owner::You) continue;
        element.claimLost = CLAIM_LOST_TIME;
        element.owner = Owner::Somebody;
        element.previousCurrent = element.current;
        element.networkElement.current = value;
    }
}

}  // namespace hx

/*
 * Plays the other device of a two-player session inside this process. `send` looks at the type of
 * a package and queues the replies with the game time at which they fall due, `update` moves those
 * that are due into the arrivals, and `poll` hands these out one by one. Even a reply due at once
 * is therefore seen only after an `update`.
 */
#include "playtest/SilentPartner.h"

#include "engine/core/Time.h"
#include "network/NetClient.h"
#include "network/NetSerialized.h"
#include "network/TarnAR.h"

namespace hx {

void SilentPartner::install() {
    NetClient::link = std::make_unique<SilentPartner>();
}

void SilentPartner::send(NetPackage package, bool) {
    const float now = Time::now();
    switch (package.type) {
        case NetPackageType::IsInited:
            // Two packages go back: the acknowledgement, then the partner's own word that it is
            // inited.
            answers_.push_back({now, {NetPackageType::IsInitedAck}});
            answers_.push_back({now, {NetPackageType::IsInited}});
            return;
        case NetPackageType::IsReady: {
            // It opened the two-player boxes as late as can be, so this device leads.
            const Handshake late{.menuOpenedTimestamp = std::numeric_limits<std::int64_t>::max(), .number = 0};
            answers_.push_back({now, {NetPackageType::IsReady, SerializedHandshake::write(late)}});
            return;
        }
        case NetPackageType::SimulatedAnchorSend:
            answers_.push_back({now + TarnAR::SIMULATED_ANCHOR_PLACE,
                                {NetPackageType::AnchorReceived, SerializedNetInt::write(NetInt{.number = 1})}});
            return;
        default: return;
    }
}

std::optional<NetPackage> SilentPartner::poll() {
    if (arrived_.empty()) return std::nullopt;
    std::optional<NetPackage> package = std::make_optional(std::move(arrived_.front()));
    arrived_.pop_front();
    return package;
}

void SilentPartner::update() {
    while (!answers_.empty() && answers_.front().due <= Time::now()) {
        arrived_.push_back(std::move(answers_.front().package));
        answers_.pop_front();
    }
}

void SilentPartner::clearQueues() {
    // Replies not yet due are dropped too, so none from before the call can arrive later.
    answers_.clear();
    arrived_.clear();
}

}  // namespace hx

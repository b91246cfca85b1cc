#pragma once

#include <optional>

#include "network/NetRecords.h"

namespace hx {

/// What carries packages between this device and its partner.
class NetLink {
public:
    virtual ~NetLink() = default;

    /// Queues a package for the next step.
    virtual void send(NetPackage package, bool reliable) = 0;
    /// The next package received, oldest first.
    virtual std::optional<NetPackage> poll() = 0;
    /// 1 while the partner can be reached, else 0.
    virtual int partnerCount() const = 0;
    /// Sends what is queued and takes in what has arrived.
    virtual void update() = 0;
    /// Forgets what is queued either way, as a new session begins.
    virtual void clearQueues() = 0;
    /// How many times the partner's game has been seen to start again while this one ran: a partner that was there
    /// before, and now connects from a new run of its game.
    virtual int partnerRestarts() const { return 0; }
};

}  // namespace hx

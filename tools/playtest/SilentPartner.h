#pragma once

#include <deque>
#include <limits>

#include "network/NetLink.h"

namespace hx {

/// A partner who joins the session and never plays: it answers the handshake and lets this device lead, and reports
/// the anchor of the box that this device stands on the table, as the partner's device does once it has found it. So
/// one player can place and play a two-player box that one player can finish. It sends nothing else.
class SilentPartner final : public NetLink {
public:
    /// In place of the client's link, before the session opens.
    static void install();

    void send(NetPackage package, bool reliable) override;
    std::optional<NetPackage> poll() override;
    int partnerCount() const override { return 1; }
    void update() override;
    void clearQueues() override;

private:
    struct Answer {
        float due = 0;
        NetPackage package;
    };
    /// In game time, oldest first.
    std::deque<Answer> answers_;
    std::deque<NetPackage> arrived_;
};

}  // namespace hx

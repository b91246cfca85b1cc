#pragma once

#include "network/NetRecords.h"

namespace hx {

/// This device's side of a two-player session. It has no transport, so it never finds a partner.
struct NetClient {
    static inline bool sessionRunning = false;
    static inline int partnerCount = 0;
    /// This device was elected to lead.
    static inline bool isKing = false;

    static void endSession();
    /// With nobody to hear them, messages are dropped.
    static void sendInt(const NetInt&) {}
    static void sendVector3(const NetVector3&) {}
    static void forget();
};

}  // namespace hx

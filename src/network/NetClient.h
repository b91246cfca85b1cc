#pragma once

#include "network/NetPackage.h"

namespace hx {

/// This device's side of a two-player session. It has no transport, so it never finds a partner.
struct NetClient {
    static inline bool sessionRunning = false;
    static inline int partnerCount = 0;
    /// This device was elected to lead.
    static inline bool isKing = false;

    /// The partner has reported that its session has begun.
    static inline bool isOtherInited = false;

    /// Begins a session unless one is running.
    static void init();
    static void update() {}
    static void endSession();
    /// With nobody to hear them, messages are dropped.
    static void sendInt(const NetInt&) {}
    static void sendVector3(const NetVector3&) {}
    static void sendPackage(const NetPackage&, bool /*reliable*/ = true) {}
    static void forget();
};

}  // namespace hx

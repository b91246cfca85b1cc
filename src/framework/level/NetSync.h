#pragma once

#include <deque>
#include <optional>

#include "framework/Element.h"

namespace hx {

/// What a two-player level shares with the partner's device.
struct NetSync {
    static constexpr float MP_VECTOR_SYNC_THRESHOLD = 0.05f;

    static inline Ref<Element> cageElement;    ///< The puzzle root, whose turn both players see.
    static inline std::deque<NetInt> netInts;  ///< Received, oldest first.
    static inline std::deque<NetVector3> netVector3;

    static void initBaseMP();
    /// Turns the shared puzzle while this player holds `tableTop`.
    static void processCageBaseRotationMP(Element* tableTop);

    /// Claims a focused element unless the partner holds it.
    static bool touch(Element* element);
    /// Whether this device takes the shared decisions: it leads, or plays alone.
    static bool isPriviliged();

    static std::optional<NetInt> pollNetInt();
    static std::optional<NetVector3> pollNetVector3();
    static void syncNetInt(int type, int number);
    static void syncNetVector3(int type, Vec3 vector);
};

}  // namespace hx

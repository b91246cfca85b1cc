#pragma once

#include "engine/core/Ref.h"
#include "framework/Element.h"

namespace hx {

/// On a real table the player turns the box by its table top instead of orbiting it.
struct BoxTable {
    /// The puzzle root and its handle; both are null wherever the table does not turn.
    static inline Ref<Element> cageElement;
    static inline Ref<Element> tableTopElement;

    static void CageRotationInit();
    static void CageRotationUpdate();
};

}  // namespace hx

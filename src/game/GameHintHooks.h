#pragma once

#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "framework/FingerState.h"
#include "game/Declarations.h"

namespace hx {

/// Shows on the live screen what a hint's recording holds of the finger and the inventory. Recorded positions are
/// fractions of the screen, as seen with the vertical field of view `recordingFov`.
struct GameHintHooks {
    /// Where an item's icon was before the hint took it over.
    struct ArchivedItem {
        Ref<SceneObject> parent;
        Vec2 position{0};
        bool active = false;
    };

    /// The finger.
    Ref<ui::Image> pointer;
    std::vector<ArchivedItem> archivedItems;

    void walkthroughStartEvent();
    void walkthroughEndEvent();
    /// `itemIndicies` holds the item id in each slot; -1 is no item.
    void syncWalkthroughItems(std::span<const int> itemIndicies, int selectedItemId, Vec2 position, float recordingFov,
                              FingerState state);
    void syncWalkthroughPointer(Vec2 position, float recordingFov, FingerState state);
};

}  // namespace hx

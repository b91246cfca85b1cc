#pragma once

#include "engine/core/Ref.h"
#include "framework/Element.h"

namespace hx {

/// `OnlyRight` lets a finger moving left turn the camera, `OnlyLeft` one moving right.
enum class DirectionRestriction { Nowhere, OnlyRight, OnlyLeft };

/// Limits orbiting. Its owner keeps it, and sees in `snapped` that the player has arrived.
struct MoveRestriction {
    DirectionRestriction direction = DirectionRestriction::Nowhere;
    /// The orbit angle, in radians, at which the camera locks.
    float snapCameraAngle = 0;
    bool snapped = false;
};

/// What the player may do with the camera; the defaults allow everything.
struct CameraRestrictions {
    /// Not owned: a static of the level or of the box rules.
    MoveRestriction* move = nullptr;
    bool noZoom = false;
    /// The only area that a tap may zoom into.
    Ref<Element> zoomArea{};
    /// Hides the unzoom button; the back key and a pinch still work.
    bool noBack = false;
};

}  // namespace hx

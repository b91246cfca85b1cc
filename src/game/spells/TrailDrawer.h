#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "framework/GestureType.h"

namespace hx {

class Camera;
class Trail;

/// Lays an evenly spaced trail under the finger and recognises it on release, or draws a spell by itself. It hangs
/// under the camera, so that its x points right and its y up.
class TrailDrawer : public Component {
public:
    /// The scale of a spell's path, and its depth.
    static constexpr float autoDrawWidth = 0.05f;
    static constexpr float autoDrawHeight = 0.06f;
    static constexpr float autoDrawDepth = 0.05775545f;
    static constexpr float autoDrawTime = 1.5f;

    Ref<Trail> trail;
    Ref<Camera> mainCam;
    float drawDistance = 0.06f;
    /// The spacing of the points, as a share of `drawDistance`.
    float stepLength = 0.015f;

    /// One frame of drawing or recognising. Gives the gesture that was cast in it.
    GestureType UpdateCustom(bool isDrawing, bool fristDrawFrame);
    /// Ignored while one is being drawn, and for a gesture that has no path.
    void autoDraw(GestureType targetGestureType, bool supressSpellCast);
    GestureType getAutoDrawGesture() const { return autoDrawGesture; }

    void read(const Data& data) override;
    void onAwake() override;

private:
    GestureType continueAutoDraw();
    void addPoint(Vec3 point, bool first);

    GestureType autoDrawGesture = GestureType::None;
    /// The time spent on the path's present segment, and its index.
    float autoDrawTimer = 0;
    int autoDrawStep = 0;
    bool autoDrawFirstFrame = false;
    bool autoDrawCastSpellOnEnd = false;
    Vec3 oldPos{0};
};

}  // namespace hx

#pragma once

#include <gtest/gtest.h>

#include "RigParts.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/Haptics.h"
#include "game/Game.h"
#include "playtest/Finger.h"

namespace hx {

/// The real controller on the scene Rig, with the camera at rest in front of the controls.
struct Rig : testing::Test, RigParts {
    /// The level's code for every event.
    static inline std::function<void()> rules;
    /// Haptic ticks so far.
    static inline int ticks = 0;

    static void init();
    static void processEvent(InteractionEvent event);

    void SetUp() override { start(); }
    void TearDown() override;

    /// Starts afresh. `prepare` runs with the save loaded, before the scene is.
    void start(int position = 0, const std::function<void()>& prepare = {});

    /// Of a point on the plane of the controls.
    static Vec2 pixelAt(Vec2 point) { return Game::worldToPixels({point, 0}); }
    static Vec2 placeOf(const Element* element) { return getPosition(element); }

    void grab(const Element* element, Vec2 offset = {}) { finger->fingerDown(pixelAt(placeOf(element) + offset)); }
    /// Through `from`, round `centre`, counter-clockwise.
    void circle(Vec2 centre, Vec2 from, float turns);
    void moveTo(Vec2 point) { finger->fingerGlide(pixelAt(point), 0.25f); }
    void release() { finger->fingerUp(); }
    void tap(const Element* element) {
        finger->tapAt(pixelAt(placeOf(element)));
        finger->waitFrame();
    }
    void wait(float seconds) { finger->wait(seconds); }
    /// Drags an item out of the inventory and lets it go over the element.
    void drop(const Element* item, const Element* place);

    std::optional<Playthrough> game;
    std::optional<Finger> finger;
};

}  // namespace hx

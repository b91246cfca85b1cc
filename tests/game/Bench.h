#pragma once

#include "LevelBase900.h"
#include "engine/scene/Camera.h"
#include "support/GameFixture.h"

namespace hx {

/// The scene "Bench" as a level: its parts are bound, the top strip zooms in, and the cover is out of the way.
struct Bench : GameFixture {
    using Parts = LevelBase900;

    Bench() {
        onInit = [] {
            Parts::initLevel();
            registerZoomArea(Parts::zoom, Parts::camClose);
            registerZoomArea(nullptr, Parts::camHigh);
            Parts::cover->usable = false;
        };
    }

    void start() { GameFixture::start("Bench"); }
    static SceneObject& camera() { return game().sceneCamera->object(); }
    int count(InteractionEvent event) const { return static_cast<int>(std::ranges::count(events, event)); }

    /// Where the screen shows nothing that can be touched.
    static constexpr Vec2 emptySpot{360, 230};
    MoveRestriction stayPut;
};

}  // namespace hx

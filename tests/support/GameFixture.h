#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "game/Game.h"
#include "playtest/Finger.h"

namespace hx {

/// The real controller on a small scene, with the level's code written in the test and a finger to play it.
///
/// The scene has a `levelController` and a puzzle root from "Cage_900" to "Cage_919". Unless its name starts with
/// "Level" it runs at the position that `prepare` sets, or else at 0.
class GameFixture : public testing::Test, public LevelBase {
public:
    /// Runs before the scene arrives, with the save record loaded and in Normal mode.
    std::function<void()> prepare;
    /// The level's set-up.
    std::function<void()> onInit;
    /// The level's rules: called for every event, with `currentEventType` set.
    std::function<void()> onEvent;
    /// Every event so far.
    std::vector<InteractionEvent> events;

    /// Takes the first step.
    void load(GameSetup setup);
    /// Loads, and waits until the intro is over and the camera stands in its orbit.
    void start(const std::string& scene);

    Finger& finger() { return *finger_; }
    const LogCapture& log() const { return run_->log; }
    static Game& game() { return *Game::instance; }
    void step(int count = 1);
    void wait(float seconds) { finger().wait(seconds); }
    /// For what one finger cannot do.
    void post(InputEvent::Type type, Vec2 pixel, int fingerId = 0);

    /// Where an element's object is on the screen, or a point of that object's own space.
    static Vec2 pixelOf(const Element* element, Vec3 localPoint = {});
    void tap(const Element* element) { finger().tapAt(pixelOf(element)); }
    /// Taps the middle of the interface object of that name or path, which must be on show.
    void tapControl(std::string_view path);
    /// Presses, moves in a straight line, and keeps the finger down.
    void pull(Vec2 from, Vec2 to, float seconds = 0.25f);

protected:
    void TearDown() override;

private:
    std::optional<Playthrough> run_;
    std::optional<Finger> finger_;
};

}  // namespace hx

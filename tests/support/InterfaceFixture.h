/*
 * Drives the engine by hand for tests of single screens: time moves on when a helper calls `step`.
 * Loading and each finger event include their own steps, so a test can look at the outcome
 * straight afterwards. Engine and screen size are global, hence the reset on both sides of a test
 * and the return to 720 by 1280 at its end.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"

namespace hx {

/// A bare engine with one finger, for screens that need no game around them.
class InterfaceFixture : public testing::Test {
protected:
    InterfaceFixture() { Engine::reset(); }
    ~InterfaceFixture() override {
        Engine::reset();
        resize({720, 1280});
    }

    static void resize(glm::ivec2 size) {
        Screen::width = size.x;
        Screen::height = size.y;
    }
    static void step(int count = 1) {
        for (int i = 0; i < count; ++i) Engine::step();
    }
    static void load(std::string_view scene) {
        Scenes::load(scene);
        step(3);
    }

    static SceneObject* object(std::string_view path) { return Scenes::world().require(path); }
    template <class T>
    static T* get(std::string_view path) {
        return Scenes::world().require<T>(path);
    }
    static Vec2 centerOf(std::string_view path) { return ui::screenArea(object(path)).center(); }

    static void finger(InputEvent::Type type, Vec2 pixel, int id = 0) {
        Input::post({.type = type, .position = pixel, .finger = id});
        step();
    }
    static void tap(std::string_view path) {
        // Found once, so that a press which moves the object still lifts where it went down.
        const Vec2 pixel = centerOf(path);
        finger(InputEvent::Type::Down, pixel);
        finger(InputEvent::Type::Up, pixel);
    }
    static void drag(Vec2 from, Vec2 to) {
        finger(InputEvent::Type::Down, from);
        // Four moves, a step apart: from 0 to 100 they pass 25, 50, 75 and 100.
        for (float share : {0.25f, 0.5f, 0.75f, 1.0f}) finger(InputEvent::Type::Move, lerp(from, to, share));
        finger(InputEvent::Type::Up, to);
    }

    LogCapture log;
};

}  // namespace hx

/*
 * Runs the engine one step at a time in a fixed order and can return it to a fresh start. A step
 * takes in input, advances scene loads, then starts, updates and late-updates what is in the
 * scene, and destroys what is due last of all.
 */
#include "engine/Engine.h"

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Touches.h"

namespace hx {
namespace {

void notify(void (Component::*call)(bool), bool value) {
    Scenes::world().forEach<Component>([&](Component& component) {
        if (component.isRunning()) (component.*call)(value);
    });
}

}  // namespace

void Engine::step(double inputUntil) {
    ++Time::frameCount;
    Input::beginStep(inputUntil);
    try {
        Scenes::advanceLoads();
        Scheduler::start();
        ui::Touches::update();
        Scheduler::update();
        Scheduler::resumeRoutines();
        Tween::update();
        // What woke during the step starts before it is first drawn.
        Scheduler::start();
        Scheduler::lateUpdate();
    } catch (const AssetError& error) {
        // The name is taken before stopArriving. A load in progress is blamed first, and otherwise
        // the active scene.
        const std::string scene = Scenes::arriving().empty() ? Scenes::activeName() : Scenes::arriving();
        Scenes::stopArriving();
        // Without a handler, or when it returns false, the error goes on to the caller and
        // destroyDue is skipped.
        if (!onBrokenAsset || !onBrokenAsset(scene, error)) throw;
    }
    Scenes::destroyDue();
}

void Engine::reset(uint64_t seed) {
    Scenes::clear();
    Scheduler::clear();
    Tween::clear();
    Input::clear();
    ui::Touches::clear();
    Time::frameCount = Time::sceneLoadFrame = 0;
    Random::rules = Random(seed);
    // A second stream from the inverted seed, so draws for effects do not shift those for the
    // rules.
    Random::effects = Random(~seed);
    quitRequested = false;
    targetFrameRate = 60;
}

void Engine::setFocus(bool focused) {
    notify(&Component::onFocus, focused);
}

void Engine::setPaused(bool paused) {
    notify(&Component::onPause, paused);
}

}  // namespace hx

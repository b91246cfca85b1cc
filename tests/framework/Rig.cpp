/*
 * Runs a playthrough of the scene Rig with a simulated finger, so that a test can set its own
 * rules and handle the controls. start() clears the previous run, builds the game, puts the camera
 * in its resting place and returns once the curtain has gone.
 */
#include "framework/Rig.h"

#include "game/FadeScreen.h"

namespace hx {

static const bool registered = registerLevel(950, {&Rig::init, &Rig::processEvent});

void Rig::init() {
    initBase();
    initLevel();
    registerZoomArea(nullptr, cam);
}

void Rig::processEvent(InteractionEvent event) {
    currentEventType = event;
    if (rules) rules();
}

void Rig::start(int position, const std::function<void()>& prepare) {
    TearDown();
    game.emplace(GameSetup{"Rig"}, "", [&] {
        Game::currentSelectedLevel = position;
        if (prepare) prepare();
    });
    finger.emplace(*game);
    Haptics::motor = [](Haptics::Impact) { ++ticks; };

    Game::cameraInIntroModeTimer = 0;
    Game::switchZoomCamera(cam);
    SceneObject& camera = Game::instance->sceneCamera->object();
    camera.setPosition(getPosition(cam));
    camera.setRotation(cam->gameObject->rotation());
    finger->waitUntil("the curtain", [] { return Game::instance->fadeScreenRefrence->state == FadeState::Idle; });
    wait(0.1f);
}

void Rig::TearDown() {
    rules = {};
    ticks = 0;
    Haptics::motor = nullptr;
    // The finger was built on the game, so it goes first.
    finger.reset();
    game.reset();
}

void Rig::circle(Vec2 centre, Vec2 from, float turns) {
    constexpr int steps = 40;
    // The first move is already one step past `from`, an offset from the centre, so the finger
    // should be down there beforehand. One turn makes 9 degrees a step.
    for (int step = 1; step <= steps; ++step)
        finger->fingerMove(pixelAt(centre + Game::rotatePoint(from, 360 * turns * step / steps)));
}

void Rig::drop(const Element* item, const Element* place) {
    finger->fingerDown(Game::worldToPixels(item->gameObject->parent()->position()));
    moveTo(placeOf(place));
    release();
}

}  // namespace hx

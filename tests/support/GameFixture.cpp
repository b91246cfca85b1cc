/*
 * Lets a test play the part of a level's code: the level numbers 900 to 919 are registered with
 * two functions that pass set-up and events on to the fixture in `running`. `load` sets that
 * pointer before it builds the playthrough, so the set-up of the arriving scene already finds its
 * fixture, and `TearDown` clears it. One fixture at a time can receive events.
 */
#include "support/GameFixture.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"

namespace hx {

namespace {

GameFixture* running = nullptr;

void initFixtureLevel() {
    if (running && running->onInit) running->onInit();
}

void processFixtureEvent(InteractionEvent event) {
    if (!running) return;
    LevelBase::currentEventType = event;
    running->events.push_back(event);
    if (running->onEvent) running->onEvent();
}

[[maybe_unused]] const bool registered = [] {
    for (int number = 900; number < 920; ++number) registerLevel(number, {initFixtureLevel, processFixtureEvent});
    return true;
}();

}  // namespace

void GameFixture::load(GameSetup setup) {
    TearDown();
    running = this;
    events.clear();
    run_.emplace(std::move(setup), std::filesystem::path(), prepare);
    finger_.emplace(*run_);
}

void GameFixture::start(const std::string& scene) {
    load({.scene = scene});
    finger().waitUntil("the end of the intro", [] { return !Game::isCamInIntroMode(); });
    // Forgets the events of the intro, so that a test sees those that came after it.
    events.clear();
}

void GameFixture::TearDown() {
    // Cleared first, so an event during the destruction finds no fixture; the finger goes before
    // the playthrough it was built on.
    running = nullptr;
    finger_.reset();
    run_.reset();
}

void GameFixture::step(int count) {
    for (; count > 0; --count) run_->step();
}

void GameFixture::post(InputEvent::Type type, Vec2 pixel, int fingerId) {
    run_->post({.type = type, .position = pixel, .finger = fingerId});
}

Vec2 GameFixture::pixelOf(const Element* element, Vec3 localPoint) {
    return Game::worldToPixels(element->gameObject->toWorld(localPoint));
}

void GameFixture::tapControl(std::string_view path) {
    const SceneObject* const control = Scenes::world().require(path);
    ASSERT_TRUE(control->activeInHierarchy()) << path << " is hidden";
    finger().tapAt(ui::screenArea(control).center());
}

void GameFixture::pull(Vec2 from, Vec2 to, float seconds) {
    finger().fingerDown(from);
    finger().fingerGlide(to, seconds);
}

}  // namespace hx

/*
 * Plays at random: act draws one entry from the repertoire and carries it out through the Player's
 * touches, or through raw input events where a second finger or a cancelled touch is needed. The
 * pixel helpers aim at colliders or usable widgets and fall back to any pixel of the screen.
 * Separately, checkNumbers searches the world and the level's elements for poses and values that
 * are no longer finite, and throws PlayFailure at the first.
 */
#include "playtest/Monkey.h"

#include "engine/core/Screen.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"
#include "engine/ui/Rect.h"
#include "framework/LevelBase.h"
#include "game/Game.h"
#include "playtest/Sight.h"

namespace hx {
namespace {

enum class Act { Tap, TapElement, Drag, Hold, Swipe, SecondFinger, Cancel, Back, Widget, Resize, Rest };

/// Each as often as it should come up.
constexpr Act repertoire[] = {Act::Tap,        Act::Tap,          Act::TapElement, Act::TapElement, Act::TapElement,
                              Act::TapElement, Act::Drag,         Act::Drag,       Act::Drag,       Act::Hold,
                              Act::Swipe,      Act::Swipe,        Act::Back,       Act::Cancel,     Act::Widget,
                              Act::Resize,     Act::SecondFinger, Act::Rest};

bool isFinite(Vec3 vector) {
    // One infinite or NaN component spoils the sum, and opposite infinities add up to NaN, so a
    // single test covers all three.
    return std::isfinite(vector.x + vector.y + vector.z);
}

}  // namespace

void Monkey::act() {
    // The share of entries sets the odds: TapElement fills 4 of the 18. A new act needs both an
    // entry there and a case here.
    switch (repertoire[random_.index(std::size(repertoire))]) {
        case Act::Tap: return tapAt(anyPixel());
        case Act::TapElement: return tapAt(pixelOnElement());
        case Act::Widget: return tapAt(pixelOnWidget());
        case Act::Back: return pressBackKey();
        case Act::Swipe: return draw(std::array{anyPixel(), anyPixel()}, 0.1f);
        case Act::SecondFinger: return useSecondFinger();
        case Act::Resize: return resize();
        case Act::Rest: return wait(random_.range(0.0f, 2.0f));
        case Act::Drag: wander(random_.range(1, 6)); return fingerUp();
        case Act::Hold:
            fingerDown(pixelOnElement());
            wait(random_.range(0.2f, 4.0f));
            return fingerUp();
        case Act::Cancel:
            wander(1);
            // Cancel ends this touch in place of fingerUp, and the frame after it lets the game
            // take the event in.
            game.post({InputEvent::Type::Cancel, fingerPosition()});
            return waitFrame();
    }
}

Vec2 Monkey::anyPixel() {
    return {random_.range(0, Screen::width), random_.range(0, Screen::height)};
}

Vec2 Monkey::pixelOnElement() {
    const auto& colliders = Collider::all();
    // A collider's centre may lie off the screen, hence several tries. Without a Game or colliders
    // the loop is skipped.
    for (int tries = 0; tries < 10 && Game::instance && !colliders.empty(); ++tries) {
        const Vec2 pixel = sight::pixelOf(colliders[random_.index(colliders.size())]->worldBounds().center());
        if (sight::isOnScreen(pixel)) return pixel;
    }
    return anyPixel();
}

Vec2 Monkey::pixelOnWidget() {
    std::vector<Vec2> pixels;
    Scenes::world().forEach<ui::Control>([&](const ui::Control& control) {
        const auto pixel = control.isUsable() ? sight::pixelOn(control.object()) : std::nullopt;
        if (pixel) pixels.push_back(*pixel);
    });
    return pixels.empty() ? anyPixel() : pixels[random_.index(pixels.size())];
}

void Monkey::wander(int strokes) {
    fingerDown(pixelOnElement());
    while (strokes--) {
        const Vec2 goal = anyPixel();
        // A stroke stops halfway to its goal: from x = 100 toward 900 it ends at 500. The finger
        // is still down on return, so the caller has to end the touch.
        fingerGlide(lerp(fingerPosition(), goal, 0.5f), random_.range(0.0f, 0.4f));
    }
}

void Monkey::useSecondFinger() {
    constexpr int second = 1;
    wander(1);
    for (const auto type : {InputEvent::Type::Down, InputEvent::Type::Move}) {
        game.post({type, anyPixel(), second});
        wait(0.1f);
    }
    // The fingers lift in either order, so the game also meets a second finger that outlasts the
    // first.
    const bool firstLiftsFirst = random_.index(2) == 0;
    if (firstLiftsFirst) fingerUp();
    game.post({InputEvent::Type::Up, anyPixel(), second});
    wait(0.1f);
    if (!firstLiftsFirst) fingerUp();
}

// From a narrow phone to a wide desktop window.
void Monkey::resize() {
    Screen::height = random_.range(320, 2400);
    // The width follows from the height: at 1000 pixels high it lies between 400 and 2200.
    Screen::width = roundToInt(static_cast<float>(Screen::height) * random_.range(0.4f, 2.2f));
    waitFrame();
}

void checkNumbers() {
    Scenes::world().visit([](const SceneObject& object) {
        const Quat rotation = object.localRotation();
        // The dot product sums the squares of the rotation's components, so one bad component
        // shows in it.
        if (isFinite(object.localPosition()) && isFinite(object.localScale()) && std::isfinite(dot(rotation, rotation)))
            return;
        throw PlayFailure(fmt::format("the pose of {} is not a number", object.path()));
    });
    for (const Element* element : LevelBase::elements) {
        if (element && !std::isfinite(element->current))
            throw PlayFailure(fmt::format("{} is not a number", element->name));
    }
}

}  // namespace hx

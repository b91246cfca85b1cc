/*
 * Drives one button and its lights, and reports the tap that sends it in.
 */
#include "levels/box/mechanics/SpringButton.h"

#include "engine/scene/Collider.h"
#include "engine/scene/SceneObject.h"
#include "framework/PlayerSave.h"

namespace hx {
namespace {

constexpr float arGrowth = 1.7f;

}  // namespace

SpringButton::SpringButton(Setup given) : setup(std::move(given)) {
    glow(setup.button);
    if (setup.growsInAr && PlayerSave::current->gameMode == GameMode::AR) {
        setup.button.button->gameObject->get<Collider>()->size *= arGrowth;
    }
}

bool SpringButton::process(bool live) {
    Element* button = setup.button.button;
    // `live` only bars new taps: `spring` runs in either case, so a button already in still comes
    // back.
    const bool tapped = spring(button, setup.speed, live && isAtStart(button));
    follow(setup.button);
    return tapped;
}

}  // namespace hx

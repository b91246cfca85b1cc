#include "levels/box/mechanics/SpringButton.h"

#include "engine/scene/Collider.h"
#include "engine/scene/SceneObject.h"
#include "framework/PlayerSave.h"

namespace hx {
namespace {

constexpr float arGrowth = 1.7f;

}  // namespace

SpringButton::SpringButton(Setup given) : setup(std::move(given)) {
    glow({setup.light, setup.baseLight});
    if (setup.growsInAr && PlayerSave::current->gameMode == GameMode::AR) {
        setup.button->gameObject->get<Collider>()->size *= arGrowth;
    }
}

bool SpringButton::process(bool live) {
    Element* button = setup.button;
    const bool tapped = live && pressed(button) && isAtStart(button);
    if (tapped) play(button, {.speed = setup.speed});
    if (isAtEnd(button)) play(button, {.speed = setup.speed, .target = 0});
    setup.light->current = setup.baseLight->current = button->current;
    return tapped;
}

}  // namespace hx

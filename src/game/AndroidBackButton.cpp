/*
 * Turns a press of the Escape key into a tap on a button that is usable and uncovered. The
 * component that takes the press notes itself and the frame in shared statics, which keeps the
 * others from acting on it in the same frame.
 */
#include "game/AndroidBackButton.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"

namespace hx {
namespace {

// The raycast at the button's centre must meet the button or something within it, such as its
// label. A dialog lying over it therefore keeps the key from it.
bool canBeTapped(const ui::Button& button) {
    const SceneObject* topmost = ui::raycast(ui::screenArea(&button.object()).center());
    return button.isUsable() && topmost && topmost->isWithin(&button.object());
}

}  // namespace

HX_SCRIPT(AndroidBackButton);

void AndroidBackButton::read(const Data& data) {
    data.read("parent", parentName);
}

void AndroidBackButton::onAwake() {
    if (!parentName.empty()) parent = Scenes::world().require(parentName);
}

bool AndroidBackButton::isPressTaken() {
    return lastPressed && lastPressFrame == Time::frameCount;
}

bool AndroidBackButton::wantsPress() const {
    if (!object().activeInHierarchy() || (parent && parent->activeInHierarchy())) return false;
    const auto* button = object().get<ui::Button>();
    return button && canBeTapped(*button);
}

bool AndroidBackButton::claimsPress() {
    // A press already taken counts too, since the tap may have hidden its button, which then no
    // longer wants the press.
    bool claimed = isPressTaken();
    Scenes::world().forEach<AndroidBackButton>([&](const AndroidBackButton& back) { claimed |= back.wantsPress(); });
    return claimed;
}

void AndroidBackButton::onUpdate() {
    if (!Input::keyWentDown(Key::Escape) || isPressTaken() || !wantsPress()) return;
    // Noted before the tap, whose handlers may remove this object or ask claimsPress.
    lastPressed = this;
    lastPressFrame = Time::frameCount;
    object().get<ui::Button>()->onTap();
}

}  // namespace hx

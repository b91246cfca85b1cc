/*
 * Lets the Escape key tap the button on its object, under the same conditions as a finger: the
 * button must be usable and not covered.
 */
#include "frontend/behaviours/AndroidBackButton.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"

namespace hx {
namespace {

bool canBeTapped(const ui::Button& button) {
    // Only the centre is probed. A hit on a child of the button, such as its label, counts as the
    // button.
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

void AndroidBackButton::onUpdate() {
    // While the named parent is active the key is left alone.
    if (!Input::keyWentDown(Key::Escape) || (parent && parent->activeInHierarchy())) return;
    if (lastPressed && lastPressFrame == Time::frameCount) return;
    auto* button = object().get<ui::Button>();
    if (!button || !canBeTapped(*button)) return;
    // Noted before the tap, so that whatever the tap sets off already finds this frame's key press
    // used up.
    lastPressed = this;
    lastPressFrame = Time::frameCount;
    button->onTap();
}

}  // namespace hx

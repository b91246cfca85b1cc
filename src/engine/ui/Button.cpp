/*
 * Reads a button's settings and swaps the picture of the image on its object while the button is
 * held.
 */
#include "engine/ui/Button.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace hx::ui {

HX_COMPONENT("button", Button);

void Button::read(const Data& data) {
    Control::read(data);
    onClick.read(data["onClick"]);
    data.read("pressedPicture", pressedPicture);
}

void Button::onLateUpdate() {
    const bool pressed = isHeld() && !pressedPicture.empty();
    // The override is touched only when the state flips, so holding the button does not load the
    // texture in every update.
    if (pressed == showsPressed_) return;
    showsPressed_ = pressed;
    if (auto* image = object().get<Image>()) image->overrideTexture = pressed ? Texture::load(pressedPicture) : nullptr;
}

}  // namespace hx::ui

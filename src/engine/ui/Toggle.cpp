/*
 * Flips a flag on each tap and shows it by activating one of two optional children. read() only
 * stores the flag; onAwake() applies it to the children.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/ComponentRegistry.h"

namespace hx::ui {

HX_COMPONENT("toggle", Toggle);

void Toggle::setOn(bool on) {
    if (on == on_) return;
    setOnSilently(on);
    onChange.raise(object(), on ? 1.0f : 0.0f);
}

void Toggle::setOnSilently(bool on) {
    on_ = on;
    if (SceneObject* mark = object().find("On")) mark->setActive(on);
    if (SceneObject* mark = object().find("Off")) mark->setActive(!on);
}

void Toggle::read(const Data& data) {
    Control::read(data);
    data.read("on", on_);
    onChange.read(data["onChange"]);
}

}  // namespace hx::ui

/*
 * Keeps a number between two bounds, picks it from the finger's place along the width and shows it
 * through the anchors of two optional children. The children follow in the late update, so they
 * also keep up with bounds that change.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/ComponentRegistry.h"

namespace hx::ui {

HX_COMPONENT("slider", Slider);

void Slider::setValue(float value) {
    const float before = value_;
    setValueSilently(value);
    // Compared after clamping, so dragging on past an end raises nothing.
    if (value_ != before) onChange.raise(object(), value_);
}

void Slider::setValueSilently(float value) {
    value_ = std::max(minValue, std::min(value, maxValue));
}

void Slider::onDrag(const Pointer& pointer) {
    if (!isUsable()) return;
    const Placement placement = placementOf(&object());
    const float picked = lerp(minValue, maxValue, placement.area.shareOf(placement.toLocal(pointer.position)).x);
    // From 0 to 10, a share of 0.26 picks 2.6, or 3 in whole numbers.
    setValue(wholeNumbers ? std::round(picked) : picked);
}

void Slider::read(const Data& data) {
    Control::read(data);
    data.read("min", minValue);
    data.read("max", maxValue);
    data.read("whole", wholeNumbers);
    // Needs the bounds, so they are read first.
    setValueSilently(data.get("value", minValue));
    onChange.read(data["onChange"]);
}

void Slider::onLateUpdate() {
    const float share = inverseLerp(minValue, maxValue, value_);
    if (SceneObject* fill = object().find("Fill")) Rect::of(fill)->anchorMax.x = share;
    if (SceneObject* handle = object().find("Handle")) {
        Rect* knob = Rect::of(handle);
        knob->anchorMin.x = knob->anchorMax.x = share;
    }
}

}  // namespace hx::ui

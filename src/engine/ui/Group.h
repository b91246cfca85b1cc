#pragma once

#include "engine/ui/Rect.h"

namespace hx::ui {

/// Fades an object together with everything below it.
class Group : public Widget {
public:
    float alpha = 1;
    /// Whether the controls in it work.
    bool interactable = true;
    /// When false, touches pass through it. Opacity has no say in that.
    bool blocks = true;

    void read(const Data& data) override;
};

/// Cuts off what is drawn and touched outside its object's rectangle.
class Clip : public Widget {};

}  // namespace hx::ui

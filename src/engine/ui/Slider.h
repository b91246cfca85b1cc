#pragma once

#include "engine/ui/Control.h"

namespace hx::ui {

/// A value from left to right, shown by the children "Handle" and "Fill".
class Slider : public Control, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    /// The finger picks only whole numbers.
    bool wholeNumbers = false;
    Event onChange;

    float value() const { return value_; }
    void setValue(float value);
    void setValueSilently(float value);

    void onPress(const Pointer& pointer) override { onDrag(pointer); }
    void onDrag(const Pointer& pointer) override;
    const Event& event() const override { return onChange; }
    void read(const Data& data) override;
    void onLateUpdate() override;

private:
    float value_ = 0;
};

}  // namespace hx::ui

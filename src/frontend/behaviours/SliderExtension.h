#pragma once

#include "engine/ui/Slider.h"

namespace hx {

/// A slider that code can move with or without feedback.
class SliderExtension : public ui::Slider {
public:
    using Slider::setValue;
    void setValue(float input, bool sendCallback);
};

}  // namespace hx

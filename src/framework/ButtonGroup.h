#pragma once

#include <vector>

#include "framework/Element.h"

namespace hx {

/// A button and the lights that glow as deep as it is in. The binding makes one for every button whose scene object
/// names its `lights`, and a list of them for a family of such buttons.
struct ButtonGroup {
    ButtonGroup() = default;
    // Not an aggregate, so that a braced list of elements still means an ElementList.
    ButtonGroup(Ref<Element> button, ElementList lights) : button(std::move(button)), lights(std::move(lights)) {}

    Ref<Element> button;
    ElementList lights;
};

using ButtonGroups = std::vector<ButtonGroup>;

}  // namespace hx

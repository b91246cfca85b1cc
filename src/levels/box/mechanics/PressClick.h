#pragma once

namespace hx {

struct Element;

/// The click of a button that glides in under a finger, where no animation starts to give it the sound of its press:
/// the sound with which the button's first clip would start, once as each press begins on this device.
class PressClick {
public:
    /// On every event, with whether this device's player pushes the button in.
    void process(const Element* button, bool pushing);

private:
    bool pushed = false;
};

}  // namespace hx

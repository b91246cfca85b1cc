#pragma once

#include "engine/ui/Control.h"

namespace hx::ui {

class Button : public Control {
public:
    Button() { sinks = true; }

    Event onClick;
    /// Shown by the object's image while the button is held. Empty for none.
    std::string pressedPicture;

    void onTap() override { onClick.raise(object()); }
    const Event& event() const override { return onClick; }
    void read(const Data& data) override;
    void onLateUpdate() override;

private:
    bool showsPressed_ = false;
};

}  // namespace hx::ui

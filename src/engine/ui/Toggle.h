#pragma once

#include "engine/ui/Control.h"

namespace hx::ui {

/// A switch that shows its child "On" or its child "Off".
class Toggle : public Control {
public:
    /// Raised with 1 or 0.
    Event onChange;

    bool isOn() const { return on_; }
    void setOn(bool on);
    void setOnSilently(bool on);

    void onTap() override { setOn(!on_); }
    const Event& event() const override { return onChange; }
    void read(const Data& data) override;
    void onAwake() override { setOnSilently(on_); }

private:
    bool on_ = false;
};

}  // namespace hx::ui

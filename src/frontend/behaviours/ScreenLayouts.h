#pragma once

#include "engine/ui/Rect.h"

namespace hx {

/// Keeps a rectangle that fills its canvas inside the part of the screen that nothing covers.
class ScreenSafeAreaScaler : public ui::Widget {
public:
    bool simulateNotch = false;

    void read(const Data& data) override;
    void onStart() override { onUpdate(); }
    void onUpdate() override;

private:
    ui::Area lastSafeArea_;
};

/// Sets its active children side by side, each as wide as the screen.
class ScreenSizedHorizontalLayout : public ui::Widget {
public:
    /// Asks for a new layout in the next step.
    static inline bool dirty = false;

    void onStart() override { dirty = true; }
    void onUpdate() override;

private:
    Vec2 lastScreenSize_;
};

}  // namespace hx

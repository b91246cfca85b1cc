#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hx::ui {

/// The root of an interface. It covers the screen's column and is at least `reference` units wide and high.
class Canvas : public Listed<Canvas> {
public:
    Vec2 reference{720, 1280};
    /// Higher ones are drawn later and touched first.
    int order = 0;

    /// Pixels to a unit.
    float scaleFactor() const;
    Vec2 size() const;

    /// The running canvases from back to front. Good until the next call.
    static const std::vector<Canvas*>& sorted();

    void read(const Data& data) override;
};

}  // namespace hx::ui

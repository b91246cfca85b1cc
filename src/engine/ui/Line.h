#pragma once

#include <string>
#include <vector>

#include "engine/scene/Texture.h"
#include "engine/ui/Graphic.h"

namespace hx::ui {

/// A stroke through points, such as the trail of a finger. The middle column of its picture shades it from edge to
/// edge.
class Line : public Graphic {
public:
    /// In the object's own units, from its pivot.
    std::vector<Vec2> points;
    float width = 12;

    void addScreenPoint(Vec2 pixels) { points.push_back(placementOf(&object()).toLocal(pixels)); }

    void paint(Painter& painter) override;
    void read(const Data& data) override;

private:
    std::string picture_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace hx::ui

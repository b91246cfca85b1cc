/*
 * Draws a stroke as one quad for each segment and a cap at either end, so three points make four
 * quads. A corner depends only on its point, side and reach, so quads that meet at a point share
 * their corners there and leave no gap at a bend.
 */
#include "engine/ui/Line.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Painter.h"

namespace hx::ui {

HX_COMPONENT("line", Line);

void Line::paint(Painter& painter) {
    if (points.size() < 2) return;
    if (!texture_ && !picture_.empty()) texture_ = Texture::load(picture_);
    const size_t last = points.size() - 1;
    const auto along = [&](size_t i) {
        // Half the width long, in the direction from the previous point to the next; an end point
        // stands in for its missing neighbour.
        return normalized(points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0]) * (width / 2);
    };
    // `reach` goes on along the line, to the picture's edge, which gives the ends their caps.
    const auto edge = [&](size_t i, float side, float reach) {
        const Vec2 ahead = along(i);
        // Reaches of -1, 0 and 1 become 0, 0.5 and 1 across the picture, so segments, at reach 0,
        // use its middle column alone.
        return Painter::Corner{points[i] + Vec2(-ahead.y, ahead.x) * side + ahead * reach,
                               Vec2(reach, side) / 2.0f + 0.5f};
    };
    const auto join = [&](size_t from, float fromReach, size_t to, float toReach) {
        painter.quad(texture_.get(),
                     {edge(from, -1, fromReach), edge(to, -1, toReach), edge(to, 1, toReach), edge(from, 1, fromReach)},
                     color);
    };
    join(0, -1, 0, 0);
    for (size_t i = 0; i < last; ++i) join(i, 0, i + 1, 0);
    join(last, 0, last, 1);
}

void Line::read(const Data& data) {
    Graphic::read(data);
    data.read("points", points);
    data.read("width", width);
    data.read("picture", picture_);
}

}  // namespace hx::ui

#include "frontend/JigsawShapes.h"

#include <vector>

#include "engine/core/Random.h"

namespace hx {
namespace {

constexpr int resolution = 224;
// In cells.
constexpr float span = 1 + 2 * JigsawShape::margin;
constexpr float texel = span / resolution;
constexpr float tabRadius = 0.125f;
constexpr float tabReach = 0.14f;
constexpr float tabWander = 0.05f;
constexpr float neckFillet = 0.11f;
constexpr float edgeSag = 0.1f;
constexpr float bevelWidth = 0.04f;
constexpr float seamWidth = 0.012f;

/// The line between two cells, which both pieces share.
struct Cut {
    /// Toward the higher cell (1), the lower (-1), or none on the border of the picture (0).
    float tabSide = 0;
    float tabPlace = 0.5f;

    /// The cut before cell `line` of a row or column of `cells`.
    static Cut at(int line, int cells, int lane) {
        if (line == 0 || line == cells) return {};
        Random random(static_cast<uint64_t>((cells * 8 + line) * 8 + lane));
        // Alternating tabs give the classic piece; a few are turned so that no two look alike.
        const bool classic = (line + lane + cells) % 2 == 0;
        const bool turned = random.range(0, 4) == 0;
        return {classic != turned ? 1.0f : -1.0f, 0.5f + random.range(-tabWander, tabWander)};
    }

    /// How far a point lies on the higher cell's side.
    float distance(float along, float across) const {
        if (tabSide == 0) return across;
        const float toEdge = across * tabSide + edgeSag * along * (1 - along);
        const float toTab = length(Vec2(along - tabPlace, toEdge - tabReach)) - tabRadius;
        const float blend = std::max(1 - std::abs(toEdge - toTab) / neckFillet, 0.0f);
        return (std::min(toEdge, toTab) - blend * blend * neckFillet / 4) * tabSide;
    }
};

/// How far inside the piece each texel lies.
std::vector<float> measureDepths(int column, int row) {
    const Cut left = Cut::at(column, jigsawColumns, row), right = Cut::at(column + 1, jigsawColumns, row);
    const Cut bottom = Cut::at(row, jigsawRows, column), top = Cut::at(row + 1, jigsawRows, column);
    std::vector<float> depths;
    depths.reserve(resolution * resolution);
    for (int y = 0; y < resolution; ++y) {
        for (int x = 0; x < resolution; ++x) {
            const Vec2 at = (Vec2(x, y) + 0.5f) * texel - JigsawShape::margin;
            depths.push_back(std::min({left.distance(at.y, at.x), -right.distance(at.y, at.x - 1),
                                       bottom.distance(at.x, at.y), -top.distance(at.x, at.y - 1)}));
        }
    }
    return depths;
}

/// `facing` is 1 where the edge slopes toward the light and -1 where it slopes away.
Pixel bevelShade(float depth, float facing, float cover) {
    const float seam = 0.6f * clamp01(1.5f - depth / seamWidth);
    const float light = 0.55f * clamp01(1 - depth / bevelWidth) * facing * (1 - seam) - seam;
    const uint8_t grey = light > 0 ? 255 : 0;
    return {grey, grey, grey, 255 * clamp01(std::abs(light)) * cover};
}

JigsawShape cutOut(int column, int row) {
    // The outline is white, and so held as its coverage alone: a quarter of the memory, here and on the device.
    const JigsawShape shape{std::make_shared<Texture>(resolution, resolution, Texture::Coverage{}),
                            std::make_shared<Texture>(resolution, resolution)};
    const std::vector<float> depths = measureDepths(column, row);
    std::vector<uint8_t>& outline = shape.outline->editCoverage();
    std::vector<Pixel>& bevel = shape.bevel->edit();
    for (size_t i = resolution; i + resolution < depths.size(); ++i) {
        // A little generous, so that no light falls between neighbours.
        const float cover = clamp01(depths[i] / texel + 1);
        if (cover == 0) continue;
        outline[i] = static_cast<uint8_t>(255 * cover);
        const float fromTopLeft = depths[i + 1] - depths[i - 1] + depths[i - resolution] - depths[i + resolution];
        bevel[i] = bevelShade(depths[i], fromTopLeft / (2.83f * texel), cover);
    }
    return shape;
}

}  // namespace

JigsawShape JigsawShape::of(int column, int row) {
    static struct { std::weak_ptr<Texture> outline, bevel; } inUse[jigsawColumns][jigsawRows];
    auto& known = inUse[column][row];
    JigsawShape shape{known.outline.lock(), known.bevel.lock()};
    if (!shape.outline || !shape.bevel) shape = cutOut(column, row);
    known = {shape.outline, shape.bevel};
    return shape;
}

}  // namespace hx

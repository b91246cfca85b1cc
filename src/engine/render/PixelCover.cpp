#include "engine/render/PixelCover.h"

namespace hx {
namespace {

constexpr float pixelSlack = ScreenTriangle::pixelSlack;
constexpr float farthest = 1;
/// How far, in pixels, the device's own place of a corner may lie from ours before it rounds it: many times what
/// floating point loses in taking a place up to 2048 in a few steps. A slope worked out from corners so placed may be
/// off by as much, over the height of the triangle.
constexpr float placeError = 0.01f;

/// Tells on which side of an edge a point lies: not negative within the triangle, or within the slack of it.
struct Edge {
    Edge(const Vec3& from, const Vec3& to, float winding, Vec2 origin)
        : perX((from.y - to.y) * winding),
          perY((to.x - from.x) * winding),
          atOrigin(perX * (origin.x - from.x) + perY * (origin.y - from.y) +
                   pixelSlack * (std::abs(perX) + std::abs(perY))) {}

    float at(float x, float y) const { return atOrigin + perX * x + perY * y; }

    float perX, perY, atOrigin;
};

float crossing(const Vec3& low, const Vec3& high, float y) {
    return low.x + (high.x - low.x) * ((y - low.y) / (high.y - low.y));
}

/// A triangle's depth per pixel across and up.
Vec2 slopesOf(const ScreenTriangle& triangle, float area) {
    const Vec3 ab = triangle.b - triangle.a, ac = triangle.c - triangle.a;
    return {(ab.z * ac.y - ac.z * ab.y) / (2 * area), (ac.z * ab.x - ab.z * ac.x) / (2 * area)};
}

/// How much the device's slope of a triangle's depth may differ from ours, as a share of it.
float slopeError(const ScreenTriangle& triangle, float area) {
    const float span = static_cast<float>(triangle.right - triangle.left + triangle.top - triangle.bottom + 2);
    return placeError * span / std::abs(area);
}

}  // namespace

bool ScreenTriangle::touchesPixel(int columns, int rows) const {
    const float winding = area() < 0 ? -1 : 1;
    const Vec2 origin(left, bottom);
    const Edge ab(a, b, winding, origin), bc(b, c, winding, origin), ca(c, a, winding, origin);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto x = static_cast<float>(column), y = static_cast<float>(row);
            if (std::min(ab.at(x, y), std::min(bc.at(x, y), ca.at(x, y))) >= 0) return true;
        }
    }
    return false;
}

void PixelCover::reset(glm::ivec2 size, Lift lift) {
    lift_ = lift;
    lifted_ = lift.perSlope > 0 || lift.most > 0;
    width_ = size.x;
    height_ = size.y;
    columns_ = (size.x + cellSize - 1) / cellSize;
    rows_ = (size.y + cellSize - 1) / cellSize;
    depths_.assign(static_cast<size_t>(columns_) * rows_, farthest);
}

void PixelCover::add(const ScreenTriangle& triangle, int firstRow, int endRow) {
    if (!mayCover(triangle) || hides(triangle, firstRow, endRow)) return;
    // Apart, so that the surfaces' cover takes no step of the maps'.
    if (lifted_) {
        cover<true>(triangle, firstRow, endRow);
    } else {
        cover<false>(triangle, firstRow, endRow);
    }
}

template <bool lifted>
void PixelCover::cover(const ScreenTriangle& triangle, int firstRow, int endRow) {
    const float area = triangle.area();
    const Vec2 slopes = slopesOf(triangle, area);
    const float depthPerX = slopes.x, depthPerY = slopes.y;
    // The farthest that the triangle lies within a cell, from its depth at the cell's first pixel.
    float acrossCell = (cellSize - 1) * (std::max(depthPerX, 0.0f) + std::max(depthPerY, 0.0f));
    if constexpr (lifted) {
        // What the map writes beyond that: the offset, at the most that the device may take for the slope (the
        // spec's length of it, or the larger of its two parts) and for its constant step, and what working the depth
        // out at the pixel in its own way may add.
        const float across = std::abs(depthPerX) + std::abs(depthPerY);
        acrossCell +=
            lift_.perSlope * across * (1 + slopeError(triangle, area)) + lift_.most + across * pixelSlack + depthSlack;
    }

    Vec3 low = triangle.a, middle = triangle.b, high = triangle.c;
    if (middle.y < low.y) std::swap(low, middle);
    if (high.y < middle.y) std::swap(middle, high);
    if (middle.y < low.y) std::swap(low, middle);
    // With a lift, a pixel counts only as far within as no rounding of the corners, by up to the slack either way,
    // can leave it out: that moves an edge across a row by the slack and by as much again for each pixel that it
    // runs across in a row.
    const auto slackAcross = [](const Vec3& from, const Vec3& to) {
        return pixelSlack * (1 + std::abs(to.x - from.x) / std::max(to.y - from.y, 1e-6f));
    };
    const float oneSlack = slackAcross(low, high), belowSlack = slackAcross(low, middle);
    const float aboveSlack = slackAcross(middle, high);

    // A cell is covered only when all of its pixels are, so that what it holds is true of each.
    const int firstCellRow = std::max(triangle.bottom / cellSize, firstRow);
    const int lastCellRow = std::min(triangle.top / cellSize, endRow - 1);
    // The pixels of each row that lie within the triangle, as [first, end), worked out for a run of rows at once
    // with both of the lower edges and without branches, so that the compiler does several rows in each step.
    constexpr int rowsAtOnce = 16 * cellSize;
    int firsts[rowsAtOnce], ends[rowsAtOnce];
    for (int runRow = firstCellRow; runRow <= lastCellRow; runRow += rowsAtOnce / cellSize) {
        const int runStart = runRow * cellSize;
        const int runEnd = std::min(lastCellRow + 1, runRow + rowsAtOnce / cellSize);
        // In fours, which the compiler does without a row left over.
        const int count = std::min(rowsAtOnce, ((runEnd - runRow) * cellSize + 3) & ~3);
        for (int i = 0; i < count; ++i) {
            const auto y = static_cast<float>(runStart + i);
            const float one = crossing(low, high, y);
            const float below = crossing(low, middle, y), above = crossing(middle, high, y);
            const float other = y < middle.y ? below : above;
            float left = std::min(one, other), right = std::max(one, other);
            bool within = !(y < low.y || y > high.y);
            if constexpr (lifted) {
                const float slack = std::max(oneSlack, y < middle.y ? belowSlack : aboveSlack);
                left += slack;
                right -= slack;
                within = !(y < low.y + pixelSlack || y > high.y - pixelSlack);
            }
            const int first = ScreenTriangle::firstPixel(left, width_);
            const int end = ScreenTriangle::firstPixel(right, width_);
            firsts[i] = within ? first : 0;
            ends[i] = within ? end : 0;
        }
        for (int cellRow = runRow; cellRow < runEnd; ++cellRow) {
            const int row = cellRow * cellSize, at = row - runStart;
            int first = firsts[at], end = ends[at];
            for (int below = 1; below < std::min(cellSize, height_ - row); ++below) {
                first = std::max(first, firsts[at + below]);
                end = std::min(end, ends[at + below]);
            }
            // The last cell of a screen whose size is not a multiple of the cell's has fewer pixels.
            const int firstCell = (first + cellSize - 1) / cellSize;
            const int endCell = end == width_ ? columns_ : end / cellSize;
            const float start = low.z + depthPerX * (static_cast<float>(firstCell * cellSize) - low.x) +
                                depthPerY * (static_cast<float>(row) - low.y) + acrossCell;
            const float step = depthPerX * cellSize;
            float* depths = depths_.data() + cellRow * columns_ + firstCell;
            for (int i = 0; i < endCell - firstCell; ++i) {
                depths[i] = std::min(depths[i], start + step * static_cast<float>(i));
            }
        }
    }
}

float PixelCover::nearestLifted(const ScreenTriangle& triangle, float nearest) const {
    const float area = triangle.area();
    // Too thin for its slope to say where the device draws it.
    if (!(std::abs(area) >= 1.0f / 64)) return -std::numeric_limits<float>::infinity();
    const Vec2 slopes = slopesOf(triangle, area);
    const float perX = std::abs(slopes.x), perY = std::abs(slopes.y);
    // The pixels that the device draws may lie beyond the corners by their rounding; the offset is at least the
    // larger part of the slope, as far as it can be trusted.
    return nearest - (perX + perY) * pixelSlack +
           lift_.perSlope * std::max(perX, perY) * std::max(1 - slopeError(triangle, area), 0.0f);
}

bool PixelCover::hides(const ScreenTriangle& triangle, int firstRow, int endRow) const {
    return hides(nearest(triangle), triangle.left / cellSize, triangle.right / cellSize,
                 std::max(triangle.bottom / cellSize, firstRow), std::min(triangle.top / cellSize, endRow - 1));
}

bool PixelCover::hides(float nearest, int firstCell, int lastCell, int firstRow, int lastRow) const {
    for (int cellRow = firstRow; cellRow <= lastRow; ++cellRow) {
        const float* depths = depths_.data() + cellRow * columns_;
        int open = 0;
        for (int cell = firstCell; cell <= lastCell; ++cell) open |= depths[cell] >= nearest;
        if (open) return false;
    }
    return true;
}

}  // namespace hx

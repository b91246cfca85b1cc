#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Math.h"

namespace hx {

/// A triangle on the screen. In x and y pixel centres lie on whole numbers; z is the depth, from -1 to 1.
/// What is asked of each of them is written here, where the culler's loops can take it in.
struct ScreenTriangle {
    /// The device rounds corners to 256ths of a pixel.
    static constexpr float pixelSlack = 1.0f / 128;

    /// The first pixel at or after a place, from 0 to `count`.
    static int firstPixel(float place, int count) {
        const float within = place > 0 ? std::min(place, static_cast<float>(count)) : 0;
        const int whole = static_cast<int>(within);
        return whole + (static_cast<float>(whole) < within);
    }

    ScreenTriangle(const Vec3& a, const Vec3& b, const Vec3& c, glm::ivec2 screen)
        : a(a),
          b(b),
          c(c),
          left(firstPixel(std::min(a.x, std::min(b.x, c.x)) - pixelSlack, screen.x)),
          right(firstPixel(std::max(a.x, std::max(b.x, c.x)) + pixelSlack, screen.x) - 1),
          bottom(firstPixel(std::min(a.y, std::min(b.y, c.y)) - pixelSlack, screen.y)),
          top(firstPixel(std::max(a.y, std::max(b.y, c.y)) + pixelSlack, screen.y) - 1) {}

    /// False when it falls between the pixel centres, as half of a finely made part's triangles do.
    bool mayTouchPixel() const {
        const int columns = right - left + 1, rows = top - bottom + 1;
        if (columns <= 0 || rows <= 0) return false;
        return columns * rows > mostPixelsTried || touchesPixel(columns, rows);
    }
    /// In pixels; negative when the corners run clockwise.
    float area() const { return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2; }

    Vec3 a, b, c;
    /// The first and last of the screen's pixels that lie within its extent.
    int left, right, bottom, top;

private:
    /// A triangle whose extent holds more pixels than this is taken to touch one.
    static constexpr int mostPixelsTried = 16;

    /// Tries each pixel of the extent.
    bool touchesPixel(int columns, int rows) const;
};

/// What a depth map drawn with a polygon offset writes beyond a triangle's own depth: `perSlope` times the larger of
/// its slopes across a pixel, and at most `most`, both in the units of the depth from -1 to 1.
struct DepthLift {
    float perSlope = 0, most = 0;
};

/// The depth of the nearest large triangle over each small square of pixels, as far as it lies there: enough to tell
/// which triangles nobody will see, at a quarter of the cost of keeping each pixel's.
class PixelCover {
    /// Pixels across each cell of the cover, which holds one depth for them all.
    static constexpr int cellSize = 2;
    static constexpr float depthSlack = 1e-5f;
    static constexpr float smallestCoveringArea = 24;

public:
    using Lift = DepthLift;

    /// With a lift, a cover holds the farthest depth that its triangles may write over each cell, a triangle counts by
    /// the nearest that it may write, and a cell is covered only where the device cannot leave out any of its pixels,
    /// however it rounds the corners: what is hidden then leaves each texel of the map as it was, to the step.
    void reset(glm::ivec2 size, Lift lift = {});
    /// Small triangles are passed over, as they hide too little to pay for.
    void add(const ScreenTriangle& triangle) { add(triangle, 0, rows()); }
    bool hides(const ScreenTriangle& triangle) const { return hides(triangle, 0, rows()); }

    /// All that `hides` asks of a triangle, kept smaller than the triangle for those that are tested once the cover
    /// is built.
    struct Extent {
        float nearest;
        uint16_t firstCell, lastCell, firstRow, lastRow;
    };
    /// `lifted` as the cover is, given apart so that a loop over many triangles need not ask.
    template <bool lifted>
    Extent extentOf(const ScreenTriangle& triangle) const {
        float nearest = std::min(triangle.a.z, std::min(triangle.b.z, triangle.c.z)) - depthSlack;
        if constexpr (lifted) nearest = nearestLifted(triangle, nearest);
        return {nearest, static_cast<uint16_t>(triangle.left / cellSize),
                static_cast<uint16_t>(triangle.right / cellSize), static_cast<uint16_t>(triangle.bottom / cellSize),
                static_cast<uint16_t>(triangle.top / cellSize)};
    }
    bool lifted() const { return lifted_; }
    /// Of a triangle that nothing is taken to hide, such as one that reaches past the near plane.
    static Extent unhidden() { return {-std::numeric_limits<float>::infinity(), 0, 0, 0, 0}; }
    bool hides(const Extent& extent) const {
        return hides(extent.nearest, extent.firstCell, extent.lastCell, extent.firstRow, extent.lastRow);
    }

    // Each cell keeps the nearest depth that it was given, so the order in which triangles come makes no difference,
    // and separate rows of cells can be covered at once, each band by a thread of its own.

    /// False for a triangle that `add` passes over whatever the cover holds.
    static bool mayCover(const ScreenTriangle& triangle) { return std::abs(triangle.area()) >= smallestCoveringArea; }
    /// The rows of cells.
    int rows() const { return rows_; }
    /// False when a triangle that reaches from screen row `lowest` to `highest` cannot touch the rows of cells from
    /// `firstRow` up to `endRow`: cheaper to tell than to set the triangle up.
    static bool mayReach(float lowest, float highest, int firstRow, int endRow) {
        // A pixel's slack either way.
        return highest + 1 >= static_cast<float>(firstRow * cellSize) &&
               lowest - 1 < static_cast<float>(endRow * cellSize);
    }
    /// Only the rows of cells from `firstRow` up to `endRow`.
    void add(const ScreenTriangle& triangle, int firstRow, int endRow);
    bool hides(const ScreenTriangle& triangle, int firstRow, int endRow) const;

private:
    /// The nearest depth that the triangle may be drawn at.
    float nearest(const ScreenTriangle& triangle) const {
        const float nearest = std::min(triangle.a.z, std::min(triangle.b.z, triangle.c.z)) - depthSlack;
        return lifted_ ? nearestLifted(triangle, nearest) : nearest;
    }
    float nearestLifted(const ScreenTriangle& triangle, float nearest) const;
    template <bool lifted>
    void cover(const ScreenTriangle& triangle, int firstRow, int endRow);
    /// Whether each cell of the rows from `firstRow` to `lastRow` and the columns from `firstCell` to `lastCell` holds
    /// something nearer than `nearest`.
    bool hides(float nearest, int firstCell, int lastCell, int firstRow, int lastRow) const;

    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    Lift lift_;
    bool lifted_ = false;
    /// By cell, row by row.
    std::vector<float> depths_;
};

}  // namespace hx

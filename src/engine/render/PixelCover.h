#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Math.h"

namespace hx {

/// A triangle on the screen. In x and y pixel centres lie on whole numbers; z is the depth, from -1 to 1.
struct ScreenTriangle {
    ScreenTriangle(const Vec3& a, const Vec3& b, const Vec3& c, glm::ivec2 screen);

    /// False when it falls between the pixel centres, as half of a finely made part's triangles do.
    bool mayTouchPixel() const;
    /// In pixels; negative when the corners run clockwise.
    float area() const { return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2; }

    Vec3 a, b, c;
    /// The first and last of the screen's pixels that lie within its extent.
    int left, right, bottom, top;
};

/// The depth of the nearest large triangle over each small square of pixels, as far as it lies there: enough to tell
/// which triangles nobody will see, at a quarter of the cost of keeping each pixel's.
class PixelCover {
public:
    void reset(glm::ivec2 size);
    /// Small triangles are passed over, as they hide too little to pay for.
    void add(const ScreenTriangle& triangle) { add(triangle, 0, rows()); }
    bool hides(const ScreenTriangle& triangle) const { return hides(triangle, 0, rows()); }

    /// All that `hides` asks of a triangle, kept smaller than the triangle for those that are tested once the cover
    /// is built.
    struct Extent {
        float nearest;
        uint16_t firstCell, lastCell, firstRow, lastRow;
    };
    static Extent extentOf(const ScreenTriangle& triangle);
    /// Of a triangle that nothing is taken to hide, such as one that reaches past the near plane.
    static Extent unhidden() { return {-std::numeric_limits<float>::infinity(), 0, 0, 0, 0}; }
    bool hides(const Extent& extent) const {
        return hides(extent.nearest, extent.firstCell, extent.lastCell, extent.firstRow, extent.lastRow);
    }

    // Each cell keeps the nearest depth that it was given, so the order in which triangles come makes no difference,
    // and separate rows of cells can be covered at once, each band by a thread of its own.

    /// False for a triangle that `add` passes over whatever the cover holds.
    static bool mayCover(const ScreenTriangle& triangle);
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
    /// Pixels across each cell of the cover, which holds one depth for them all.
    static constexpr int cellSize = 2;

    /// Whether each cell of the rows from `firstRow` to `lastRow` and the columns from `firstCell` to `lastCell` holds
    /// something nearer than `nearest`.
    bool hides(float nearest, int firstCell, int lastCell, int firstRow, int lastRow) const;

    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    /// By cell, row by row.
    std::vector<float> depths_;
};

}  // namespace hx

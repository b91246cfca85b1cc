#include "engine/render/PixelCover.h"

#include <gtest/gtest.h>

namespace hx {
namespace {

/// A screen of odd size, so that the last row and column of squares hold a single pixel.
constexpr glm::ivec2 screen{9, 7};

ScreenTriangle at(Vec2 a, Vec2 b, Vec2 c, float depth) {
    return {Vec3(a, depth), Vec3(b, depth), Vec3(c, depth), screen};
}

/// Two triangles that together cover the screen and a little more, at one depth.
void cover(PixelCover& pixels, float depth) {
    pixels.add(at({-1, -1}, {20, -1}, {-1, 20}, depth));
    pixels.add(at({20, -1}, {20, 20}, {-1, 20}, depth));
}

TEST(PixelCover, HidesOnlyWhatLiesWhollyBehindAndWithinWhatIsCovered) {
    PixelCover pixels;
    pixels.reset(screen);
    cover(pixels, 0.5f);
    struct Case {
        const char* what;
        ScreenTriangle triangle;
        bool hidden;
    };
    const Case cases[] = {
        {"behind, in the middle", at({3, 3}, {5, 3}, {4, 5}, 0.6f), true},
        {"behind, on the last row and column", at({7.5f, 5.5f}, {8.4f, 5.5f}, {8.4f, 6.4f}, 0.6f), true},
        {"in front", at({3, 3}, {5, 3}, {4, 5}, 0.4f), false},
        {"partly in front", {Vec3(3, 3, 0.6f), Vec3(5, 3, 0.6f), Vec3(4, 5, 0.4f), screen}, false},
    };
    for (const Case& test : cases) EXPECT_EQ(pixels.hides(test.triangle), test.hidden) << test.what;
}

TEST(PixelCover, ASquareIsCoveredOnlyWhereOneTriangleCoversAllOfIt) {
    PixelCover pixels;
    pixels.reset(screen);
    // Covers the pixel centres with x up to 4: the square of x 4 and 5 is only half covered.
    pixels.add(at({-1, -1}, {4.5f, -1}, {-1, 20}, 0.5f));
    pixels.add(at({4.5f, -1}, {4.5f, 20}, {-1, 20}, 0.5f));
    EXPECT_TRUE(pixels.hides(at({1, 1}, {3, 1}, {2, 3}, 0.6f)));
    EXPECT_FALSE(pixels.hides(at({3.8f, 1}, {4.2f, 1}, {4, 1.4f}, 0.6f))) << "its square is half open";

    // A square holds the farthest depth of a tilted cover within it, here that of x = 3 for the pixel at x = 2.
    PixelCover tilted;
    tilted.reset(screen);
    tilted.add({Vec3(-1, -1, 0), Vec3(20, -1, 0.84f), Vec3(-1, 20, 0), screen});
    tilted.add({Vec3(20, -1, 0.84f), Vec3(20, 20, 0.84f), Vec3(-1, 20, 0), screen});
    EXPECT_FALSE(tilted.hides(at({1.8f, 2.8f}, {2.2f, 2.8f}, {2, 3.3f}, 0.14f))) << "nearer than the cover at x = 3";
    EXPECT_TRUE(tilted.hides(at({1.8f, 2.8f}, {2.2f, 2.8f}, {2, 3.3f}, 0.2f)));
}

TEST(PixelCover, EveryRowOfATallTriangleIsCoveredUpToItsEdge) {
    // Taller than the rows that the cover works out at once, and odd, so that the last row of squares is half.
    constexpr glm::ivec2 tall{64, 101};
    PixelCover pixels;
    pixels.reset(tall);
    // Its left edge runs along x = y / 2, steeply enough that a row's span taken for another's would show.
    pixels.add({Vec3(-1, -2, 0.5f), Vec3(200, -2, 0.5f), Vec3(101, 202, 0.5f), tall});
    const auto dot = [&](float x, float y) {
        return ScreenTriangle(Vec3(x - 0.4f, y - 0.4f, 0.6f), Vec3(x + 0.4f, y - 0.4f, 0.6f), Vec3(x, y + 0.4f, 0.6f),
                              tall);
    };
    for (int row = 0; row < tall.y; ++row) {
        const auto y = static_cast<float>(row), edge = std::floor(y / 2);
        if (edge + 4 < tall.x) {
            EXPECT_TRUE(pixels.hides(dot(edge + 4, y))) << "within, on row " << row;
        }
        if (edge >= 4) {
            EXPECT_FALSE(pixels.hides(dot(edge - 4, y))) << "without, on row " << row;
        }
    }
}

TEST(PixelCover, ALiftedCoverCountsByWhatADepthMapWrites) {
    constexpr glm::ivec2 map{64, 64};
    constexpr PixelCover::Lift lift{.perSlope = 1.5f, .most = 1e-6f};
    const auto flat = [&](Vec2 a, Vec2 b, Vec2 c, float depth) {
        return ScreenTriangle(Vec3(a, depth), Vec3(b, depth), Vec3(c, depth), map);
    };
    // A speck over pixel 31 of row 30, in the cell that it shares with pixel 30 and row 31.
    const auto speck = [&](float depth) { return flat({30.2f, 29.8f}, {31.8f, 29.8f}, {31, 30.4f}, depth); };
    struct Case {
        const char* what;
        bool lifted;
        /// The cover reaches from this x rightwards, at 0.2 where x is 0, and deeper by `perX` each pixel.
        float left, perX;
        ScreenTriangle triangle;
        bool hidden;
    };
    const Case cases[] = {
        {"behind a cover that faces the light", true, -1, 0, speck(0.21f), true},
        // The cover's cell holds 0.231, its depth at pixel 31, and the map writes 0.2325 there at the most.
        {"behind a tilted cover, but not what the map writes for it", true, -1, 0.001f, speck(0.232f), false},
        {"behind a tilted cover, unlifted", false, -1, 0.001f, speck(0.232f), true},
        {"behind what the map writes for a tilted cover", true, -1, 0.001f, speck(0.2335f), true},
        {"in front, by less than its own slope lifts it",
         true,
         -1,
         0,
         {Vec3(30.2f, 29.8f, 0.199f), Vec3(31.8f, 29.8f, 0.199f), Vec3(31, 30.4f, 0.2002f), map},
         true},
        {"a line, whose slope says nothing",
         true,
         -1,
         0,
         {Vec3(30, 30, 0.5f), Vec3(32, 30, 0.5f), Vec3(34, 30, 0.6f), map},
         false},
        // The cover's edge passes a 500th of a pixel before pixel 30, which rounding its corners may leave out.
        {"by a cover whose edge barely takes in the cell", true, 29.998f, 0, speck(0.3f), false},
        {"by a cover whose edge barely takes in the cell, unlifted", false, 29.998f, 0, speck(0.3f), true},
    };
    for (const Case& test : cases) {
        PixelCover pixels;
        pixels.reset(map, test.lifted ? lift : PixelCover::Lift{});
        const auto at = [&](float x, float y) { return Vec3(x, y, 0.2f + test.perX * x); };
        pixels.add({at(test.left, -1), at(100, -1), at(test.left, 100), map});
        pixels.add({at(100, -1), at(100, 100), at(test.left, 100), map});
        EXPECT_EQ(pixels.hides(test.triangle), test.hidden) << test.what;
    }
}

}  // namespace
}  // namespace hx

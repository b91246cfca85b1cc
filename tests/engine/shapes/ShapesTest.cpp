/*
 * Builds meshes from small maps of data and measures the result: the volume enclosed, the highest
 * corner, the picture coordinates, or the error thrown. The helpers entry and list write such maps
 * in place, and volumeOf checks the winding of the triangles while it adds up their volume.
 */
#include "engine/shapes/Shapes.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/core/Data.h"

namespace hx {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

Data entry(std::initializer_list<std::pair<const char*, Data>> keys) {
    Data map = Data::map();
    for (const auto& [key, value] : keys) map.set(key, value);
    return map;
}

template <class... Items>
Data list(Items... items) {
    return Data::list({Data(items)...});
}

/// Right only for a mesh that is closed (or open at out = 0 alone) and wound outwards.
float volumeOf(const ShapeMesh& mesh) {
    // Each triangle spans a tetrahedron with the origin, whose signed volume is a · (b x c) / 6.
    // What lies outside the mesh cancels out, and a face in a plane through the origin adds
    // nothing, which is why it may be absent.
    float volume = 0;
    for (size_t k = 0; k < mesh.indices.size(); k += 3) {
        const auto corner = [&](size_t offset) { return mesh.vertices[mesh.indices[k + offset]]; };
        const Vec3 a = corner(0).position, b = corner(1).position, c = corner(2).position;
        // The winding has to agree with the stored normal; a triangle without area fails here too.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), corner(0).normal), 0);
        volume += glm::dot(a, glm::cross(b, c)) / 6;
    }
    return volume;
}

// Takes the maximum of each axis separately, so the result need not be a vertex of the mesh.
Vec3 highestOf(const ShapeMesh& mesh) {
    Vec3 high(-1000);
    for (const ShapeVertex& vertex : mesh.vertices) high = glm::max(high, vertex.position);
    return high;
}

TEST(Shapes, EncloseTheVolumeTheyDescribe) {
    const Data square = entry({{"rect", 1}, {"places", list(list(-1, 0), list(1, 0))}});
    // The volumes come from plain geometry. The border is (9 - 1) x 2 = 16. The lathe with 4
    // facets is a pyramid of height 3 and volume 4, so its base is 2 by 2: the radius of 1 reaches
    // the middle of a side, not a corner. The arc runs from 0.75 to 1.25, a quarter of a ring of
    // area pi. The crossing lines count their shared square once, 4 + 4 - 1, and add four half
    // discs of radius 0.5.
    const std::vector<std::tuple<const char*, Data, float>> cases{
        {"box", entry({{"box", list(1, 2, 3)}, {"bevel", 0.02}}), 6},
        {"sphere", entry({{"sphere", list(1, 2, 0.5)}}), 4 * pi / 3},
        {"dome", entry({{"dome", list(1, 0.5)}}), pi / 3},
        {"torus", entry({{"torus", list(1, 0.25)}}), pi * pi / 8},
        {"cylinder", entry({{"cylinder", list(0.5, 2)}}), pi / 2},
        {"square lathe", entry({{"lathe", list(list(1, 0), list(0, 3))}, {"facets", 4}}), 4},
        {"tube", entry({{"tube", list(list(0, 0, 0), list(0, 0, 1), list(0, 0, 2))}, {"radius", 0.5}}), pi / 2},
        {"holes", entry({{"rect", list(4, 2)}, {"depth", 1}, {"holes", list(square)}}), 6},
        {"border", entry({{"rect", 3}, {"border", 1}, {"depth", 2}, {"bevel", 0.01}}), 16},
        {"peak", entry({{"rect", 2}, {"peak", 3}}), 4},
        {"arc", entry({{"arc", list(90, 0)}, {"radius", 1}, {"width", 0.5}, {"depth", 1}}), pi / 4},
        {"crossing lines",
         entry({{"lines", list(list(list(-2, 0), list(2, 0)), list(list(0, -2), list(0, 2)))},
                {"width", 1},
                {"depth", 1}}),
         7 + pi / 2},
        {"clockwise polygon", entry({{"polygon", list(list(0, 0), list(0, 2), list(2, 0))}, {"depth", 1}}), 2},
        {"path with a hole", entry({{"path", "M0 0H3V3H0z m1 1 1 0v1h-1z"}, {"depth", 1}}), 8},
    };
    for (const auto& [name, shape, volume] : cases) {
        SCOPED_TRACE(name);
        // The tolerance of 2% leaves room for bevels and for curves made of flat facets.
        EXPECT_NEAR(volumeOf(buildShape(shape)), volume, volume * 0.02f);
    }
}

TEST(Shapes, GlyphsHaveTheirSizeAndKeepTheirCounters) {
    const ShapeMesh zero = buildShape(entry({{"glyph", 0}, {"size", 2}, {"depth", 1}}));
    const Vec3 corner = highestOf(zero);
    EXPECT_NEAR(corner.y, 1, 0.1f);
    // With a depth of 1 the volume equals the area. A filled ellipse of this size would have pi x
    // y, so staying below 0.8 of it needs the hole in the middle.
    EXPECT_LT(volumeOf(zero), 0.8f * pi * corner.x * corner.y);
    EXPECT_NEAR(highestOf(buildShape(entry({{"glyph", "★"}, {"size", 2}}))).x, 1, 0.001f);
}

TEST(Shapes, UprightSizesSurviveTheSwapOfUpAndOut) {
    // Half of 2, 4, 6 is 1, 2, 3, and the swap exchanges the last two.
    EXPECT_EQ(highestOf(buildShape(entry({{"box", list(2, 4, 6)}}), true)), Vec3(1, 3, 2));
}

TEST(Shapes, APictureRectangleCoversTheWholeShape) {
    for (const ShapeVertex& vertex : buildShape(entry({{"quad", list(4, 2)}, {"uv", list(0.5, 0, 1, 0.25)}})).vertices)
        EXPECT_EQ(vertex.uv, Vec2(vertex.position.x > 0 ? 1 : 0.5f, vertex.position.y > 0 ? 0.25f : 0));
}

TEST(Shapes, MistakesAreReported) {
    // In turn: no shape named, a path that draws before it moves, an arc short of numbers, a
    // number after the path is closed, a lathe of one point, and a star asked of the icon font.
    for (const Data& shape : {entry({{"depth", 1}}), entry({{"path", "L1 1"}}), entry({{"path", "M0 0 A1 1"}}),
                              entry({{"path", "M0 0z 4"}}), entry({{"lathe", list(list(1, 0))}}),
                              entry({{"glyph", "★"}, {"size", 1}, {"font", "icon"}})})
        EXPECT_THROW(buildShape(shape), ShapeError);
}

}  // namespace
}  // namespace hx

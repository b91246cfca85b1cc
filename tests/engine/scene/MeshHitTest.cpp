/*
 * Checks Mesh::hit against a plain search through all triangles, which is slow but simple enough
 * to be the reference. Random triangles cover the general case, and a flat sheet covers rays that
 * meet edges and corners exactly. Meshes are filled through addTriangle, and computeBounds must
 * follow before they are hit.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/scene/Mesh.h"

namespace hx {
namespace {

/// Every triangle tried, as the tree must answer.
std::optional<float> everyTriangle(const Mesh& mesh, const Ray& ray) {
    std::optional<float> nearest;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto distance =
            ray.hitTriangle(mesh.vertices[mesh.indices[i]].position, mesh.vertices[mesh.indices[i + 1]].position,
                            mesh.vertices[mesh.indices[i + 2]].position);
        // The strict comparison keeps the first of equal distances, and a ray that hits nothing
        // leaves the result empty.
        if (distance && (!nearest || *distance < *nearest)) nearest = distance;
    }
    return nearest;
}

void addTriangle(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c) {
    for (const Vec3& corner : {a, b, c}) {
        // The index is taken before the vertex is added, so it is that vertex's own place. Corners
        // are never shared between triangles.
        mesh.indices.push_back(static_cast<uint32_t>(mesh.vertices.size()));
        mesh.vertices.push_back({corner, Vec3(0, 0, 1), Vec2(0)});
    }
}

/// A flat sheet of squares, each two triangles, whose edges and corners the rays below are aimed at exactly.
Mesh sheet(int side) {
    Mesh mesh;
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            const Vec3 corner(x, y, 0);
            addTriangle(mesh, corner, corner + Vec3(1, 0, 0), corner + Vec3(1, 1, 0));
            addTriangle(mesh, corner, corner + Vec3(1, 1, 0), corner + Vec3(0, 1, 0));
        }
    }
    mesh.computeBounds();
    return mesh;
}

TEST(MeshHit, FindsTheNearestTriangleAsTryingEachWould) {
    // The fixed seed gives the same cloud and rays on each run, so a failing ray number can be
    // found again.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-4, 4);
    std::uniform_real_distribution<float> reach(-0.6f, 0.6f);
    Mesh cloud;
    for (int i = 0; i < 3000; ++i) {
        const Vec3 at(place(random), place(random), place(random));
        addTriangle(cloud, at, at + Vec3(reach(random), reach(random), reach(random)),
                    at + Vec3(reach(random), reach(random), reach(random)));
    }
    cloud.computeBounds();
    int hits = 0;
    for (int i = 0; i < 3000; ++i) {
        const Vec3 from = Vec3(place(random), place(random), place(random)) * 3.0f;
        const Ray ray{from, normalize(Vec3(place(random), place(random), place(random)) - from)};
        const auto expected = everyTriangle(cloud, ray);
        // Compared exactly, without tolerance: both ways must come to the very same float, or both
        // to none.
        ASSERT_EQ(cloud.hit(ray), expected) << "ray " << i;
        hits += expected.has_value();
    }
    // Most rays go through the cloud, and some miss it.
    EXPECT_GT(hits, 1500);
    EXPECT_LT(hits, 3000);
}

TEST(MeshHit, MissesNothingOnEdgesCornersOrFlatBoxes) {
    const Mesh flat = sheet(16);
    for (int x = 0; x <= 32; ++x) {
        for (int y = 0; y <= 32; ++y) {
            // Half steps from 0 to 16 reach the sheet's outer border too. Whole numbers are
            // corners, and the others lie on sides or diagonals, as (0.5, 0.5) does.
            const Vec3 aim(x / 2.0f, y / 2.0f, 0);
            // The first ray runs straight along z, with no x or y in its direction, the second
            // comes aslant and the third from behind the sheet.
            for (const Vec3& from : {aim + Vec3(0, 0, 5), aim + Vec3(3, -2, 4), aim + Vec3(-7, 1, -2)}) {
                const Ray ray{from, normalize(aim - from)};
                ASSERT_EQ(flat.hit(ray), everyTriangle(flat, ray)) << x << ", " << y;
            }
        }
    }
}

TEST(MeshHit, ForgetsTheOldTrianglesOnceTheBoundsAreComputedAgainAndACopyKeepsItsOwn) {
    Mesh mesh = sheet(8);
    const Ray down{Vec3(2.5f, 2.5f, 5), Vec3(0, 0, -1)};
    // Hit once before copying, so that whatever the mesh prepares for its answers is there when
    // the copy is made.
    ASSERT_EQ(mesh.hit(down), 5.0f);
    Mesh copy = mesh;
    for (Vertex& vertex : copy.vertices) vertex.position.z = 1;
    copy.computeBounds();
    // The copy's sheet is raised to z 1, so from z 5 it is 4 away, while the first mesh must still
    // answer 5.
    EXPECT_EQ(copy.hit(down), 4.0f);
    EXPECT_EQ(mesh.hit(down), 5.0f);
    EXPECT_EQ(Mesh().hit(down), std::nullopt);
}

}  // namespace
}  // namespace hx

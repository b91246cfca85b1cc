#include "engine/render/Culling.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace hx {
namespace {

constexpr glm::ivec2 screen{160, 240};

/// A cube of `steps` squares along each edge, whose faces alternate between two sections. Neighbouring faces share
/// their edges' vertices, which the sections must then each write again.
Mesh cube(int steps) {
    Mesh mesh;
    std::vector<uint32_t> byFace[2];
    const auto vertexAt = [&](Vec3 position) {
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            if (mesh.vertices[i].position == position) return static_cast<uint32_t>(i);
        }
        mesh.vertices.push_back({position, normalize(position), Vec2(position)});
        return static_cast<uint32_t>(mesh.vertices.size() - 1);
    };
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2;
        const float side = face % 2 ? 1.0f : -1.0f;
        Vec3 normal(0), u(0), v(0);
        normal[axis] = side;
        u[(axis + 1) % 3] = 1;
        v[(axis + 2) % 3] = side;
        for (int i = 0; i < steps; ++i) {
            for (int j = 0; j < steps; ++j) {
                const auto at = [&](int a, int b) {
                    return vertexAt(normal + u * (2.0f * a / steps - 1) + v * (2.0f * b / steps - 1));
                };
                const uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
                byFace[face % 2].insert(byFace[face % 2].end(), {a, b, c, a, c, d});
            }
        }
    }
    for (const std::vector<uint32_t>& indices : byFace) {
        mesh.sections.push_back({static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(indices.size())});
        mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
    }
    mesh.computeBounds();
    return mesh;
}

struct Out {
    Vec4 projected;
    Vec3 position;
};

struct Culled {
    std::vector<Out> vertices;
    std::vector<uint32_t> indices;
};

struct Drawn {
    const Mesh* mesh;
    Mat4 world;
};

struct Asked {
    size_t drawn;
    size_t section;
    TriangleCuller::Surface surface;
};

Out makeOut(const Vertex& vertex, const Vec4& projected) {
    return {projected, vertex.position};
}

Culled serially(const TriangleCuller::View& view, const std::vector<Drawn>& drawn, const std::vector<Asked>& asked) {
    TriangleCuller culler;
    culler.begin(view);
    std::vector<size_t> numbers;
    for (const Drawn& each : drawn) numbers.push_back(culler.add(*each.mesh, each.world));
    std::vector<TriangleCuller::Selection> selections;
    for (const Asked& each : asked) {
        const Drawn& of = drawn[each.drawn];
        selections.push_back(culler.select(numbers[each.drawn], of.mesh->sections[each.section], each.surface));
    }
    Culled culled;
    for (const TriangleCuller::Selection& selection : selections) {
        culler.emit(selection, culled.vertices, culled.indices, makeOut);
    }
    return culled;
}

Culled onWorkers(TriangleCuller& culler, const TriangleCuller::View& view, const std::vector<Drawn>& drawn,
                 const std::vector<Asked>& asked) {
    culler.begin(view, &Workers::shared());
    MeshTotals totals;
    for (const Drawn& each : drawn) totals.add(*each.mesh);
    culler.reserve(totals);
    std::vector<size_t> numbers, planned;
    for (const Drawn& each : drawn) numbers.push_back(culler.add(*each.mesh, each.world));
    for (const Asked& each : asked) {
        const Drawn& of = drawn[each.drawn];
        planned.push_back(culler.plan(numbers[each.drawn], of.mesh->sections[each.section], each.surface));
    }
    culler.sift();
    std::vector<TriangleCuller::Counts> starts;
    TriangleCuller::Counts end;
    for (size_t number : planned) {
        starts.push_back(end);
        end.vertices += culler.counts(number).vertices;
        end.indices += culler.counts(number).indices;
    }
    Culled culled;
    culled.vertices.resize(end.vertices);
    culled.indices.resize(end.indices);
    const Workers::Few few(Workers::shared());
    Workers::shared().forEach(planned.size(), [&](size_t i, int thread) {
        culler.emitInto(planned[i], thread, culled.vertices.data() + starts[i].vertices,
                        culled.indices.data() + starts[i].indices, static_cast<uint32_t>(starts[i].vertices), makeOut);
    });
    return culled;
}

bool sameBytes(const Culled& one, const Culled& other) {
    return one.vertices.size() == other.vertices.size() && one.indices == other.indices &&
           std::memcmp(one.vertices.data(), other.vertices.data(), one.vertices.size() * sizeof(Out)) == 0;
}

TEST(TriangleCuller, OnTheWorkersGivesTheSameTrianglesAndCornersInTheSameOrder) {
    // A crowd of cubes, each drawn in many places that overlap, some mirrored, some reaching past the near plane or
    // the screen's edge, and a large wall behind them that they hide in part. The largest has more vertices and
    // triangles than a thread takes at a time.
    const Mesh fine = cube(6), coarse = cube(2), finest = cube(28);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> within(-1, 1);
    std::vector<Drawn> drawn{{&coarse, glm::scale(glm::translate(Mat4(1), {0, 0, 12}), {9, 9, 0.5f})},
                             {&finest, glm::rotate(glm::translate(Mat4(1), {0.5f, 0.3f, 5}), 0.4f, Vec3(1, 1, 0))}};
    for (int i = 0; i < 60; ++i) {
        const Vec3 place(within(random) * 3, within(random) * 4, 4 + within(random) * 3.5f);
        const Vec3 turn = normalize(Vec3(within(random), within(random), within(random)) + Vec3(0, 0, 0.01f));
        Mat4 world = glm::rotate(glm::translate(Mat4(1), place), within(random) * 3, turn);
        world = glm::scale(world, Vec3(i % 7 == 0 ? -0.6f : 0.6f, 0.6f, 0.6f) * (1 + within(random) * 0.4f));
        drawn.push_back({i % 25 == 0 ? &finest : i % 3 ? &fine : &coarse, world});
    }
    std::vector<Asked> asked;
    for (size_t i = 0; i < drawn.size(); ++i) {
        for (size_t section = 0; section < 2; ++section) {
            asked.push_back({i, section, {.twoSided = i % 11 == 0, .covers = i % 5 != 0}});
        }
    }
    // Sections of one mesh come apart, as pieces do when sorted by their state.
    std::shuffle(asked.begin(), asked.end(), random);
    const Mat4 viewProjection = glm::perspective(glm::radians(60.0f), float(screen.x) / screen.y, 0.5f, 40.0f) *
                                glm::lookAt(Vec3(0, 0, -1), Vec3(0, 0, 1), Vec3(0, 1, 0));

    // The same in the other order, culled between the frames compared, so that what one frame leaves where the
    // next keeps its corners is not theirs.
    const std::vector<Drawn> reversed(drawn.rbegin(), drawn.rend());
    std::vector<Asked> reversedAsked = asked;
    for (Asked& each : reversedAsked) each.drawn = drawn.size() - 1 - each.drawn;

    size_t unsampled = 0;
    // Kept from one frame to the next, so that what it keeps must not leak into the next.
    TriangleCuller culler;
    for (const auto drop :
         {TriangleCuller::Drop::Averted, TriangleCuller::Drop::Unsampled, TriangleCuller::Drop::Hidden}) {
        const TriangleCuller::View view{viewProjection, screen, drop};
        const Culled expected = serially(view, drawn, asked);
        for (int frame = 0; frame < 2; ++frame) {
            onWorkers(culler, view, reversed, reversedAsked);
            EXPECT_TRUE(sameBytes(onWorkers(culler, view, drawn, asked), expected))
                << "drop " << static_cast<int>(drop) << ", frame " << frame;
        }
        EXPECT_LT(expected.vertices.size(), expected.indices.size()) << "corners are shared";
        if (drop == TriangleCuller::Drop::Unsampled) unsampled = expected.indices.size();
        if (drop == TriangleCuller::Drop::Hidden) {
            EXPECT_LT(expected.indices.size(), unsampled * 3 / 4) << "the wall and the crowd hide much";
        }
    }
}

TEST(TriangleCuller, KeepsWhatFacesTheEyeAlsoAcrossTheNearPlane) {
    // Of a box, only the face turned to the eye: the near one of a box ahead, and the top or bottom of a slab that
    // reaches from behind the eye past the near plane to far ahead, whose corners are then judged otherwise.
    const Mesh box = cube(1);
    const Mat4 ahead = glm::translate(Mat4(1), {0.2f, 0.1f, 4}), below = glm::translate(Mat4(1), {0, -1, 0});
    const Mat4 mirrored = glm::scale(Mat4(1), {-1, 1, 1}), slab = glm::scale(Mat4(1), {10, 0.05f, 10});
    const struct {
        const char* what;
        Mat4 world;
        /// The face, as where it lies in the mesh.
        int axis;
        float side;
    } cases[] = {
        {"ahead", ahead, 2, -1},
        {"ahead, mirrored", ahead * mirrored, 2, -1},
        {"below", below * slab, 1, 1},
        {"below, mirrored", below * mirrored * slab, 1, 1},
        {"above", glm::translate(Mat4(1), {0, 1, 0}) * slab, 1, -1},
    };
    const Mat4 viewProjection = glm::perspective(glm::radians(60.0f), float(screen.x) / screen.y, 0.5f, 40.0f) *
                                glm::lookAt(Vec3(0), Vec3(0, 0, 1), Vec3(0, 1, 0));
    for (const auto& [what, world, axis, side] : cases) {
        const std::vector<Drawn> drawn{{&box, world}};
        const Culled culled = serially({viewProjection, screen}, drawn, {{0, 0, {}}, {0, 1, {}}});
        EXPECT_EQ(culled.indices.size(), 6u) << what;
        for (const Out& corner : culled.vertices) EXPECT_EQ(corner.position[axis], side) << what;
        const Culled both =
            serially({viewProjection, screen}, drawn, {{0, 0, {.twoSided = true}}, {0, 1, {.twoSided = true}}});
        EXPECT_GT(both.indices.size(), 6u) << what << ": seen from behind too";
    }
}

}  // namespace
}  // namespace hx

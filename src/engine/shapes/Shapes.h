#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace hx {

class Data;

struct ShapeVertex {
    glm::vec3 position{};
    glm::vec3 normal{};
    glm::vec2 uv{};  ///< (0, 0) is a picture's bottom left corner
};

/// Triangles in [right, up, out] space. For each, cross(b - a, c - a) points the way its normals do.
struct ShapeMesh {
    std::vector<ShapeVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Says what was expected of a shape entry; the caller knows the file and the line.
struct ShapeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Builds one evaluated entry of a `shapes:` list (docs/kit.md). Keys that are not the shape's own are ignored.
///
/// An upright shape is to be mapped to x = right, y = out, z = up, which stands lathes and extrusions along y. With
/// `upright`, sizes and points that have three coordinates are read as x, y, z so that they survive that mapping.
ShapeMesh buildShape(const Data& entry, bool upright = false);

/// Whether `buildShape` reads this key for some kind of shape; lets the caller reject misspelt keys.
bool isShapeKey(std::string_view key);

}  // namespace hx

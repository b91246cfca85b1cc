#include "engine/scene/Mesh.h"

#include "engine/core/Data.h"

namespace hx {

void Finish::read(const Data& data) {
    data.read("color", color);
    data.read("metal", metal);
    data.read("gloss", gloss);
    data.read("glow", glow);
    data.read("texture", texture);
    data.read("bump", bump);
}

void Mesh::computeBounds() {
    bounds = {};
    for (const Vertex& vertex : vertices) bounds.include(vertex.position);
}

std::optional<float> Mesh::hit(const Ray& ray) const {
    if (!ray.hitBounds(bounds)) return std::nullopt;
    std::optional<float> nearest;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto distance = ray.hitTriangle(vertices[indices[i]].position, vertices[indices[i + 1]].position,
                                              vertices[indices[i + 2]].position);
        if (distance && (!nearest || *distance < *nearest)) nearest = distance;
    }
    return nearest;
}

}  // namespace hx

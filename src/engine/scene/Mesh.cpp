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
    treeCache_.tree.store(nullptr);
}

std::optional<float> Mesh::hit(const Ray& ray) const {
    std::shared_ptr<const TriangleTree> tree = treeCache_.tree.load();
    if (!tree) {
        // Two threads may both build it; the trees are alike, and one is kept.
        tree = std::make_shared<const TriangleTree>(*this);
        treeCache_.tree.store(tree);
    }
    return tree->hit(ray, *this);
}

}  // namespace hx

#include "engine/scene/MeshRenderer.h"

#include "engine/scene/ComponentRegistry.h"

namespace hx {

void Material::read(const Data& data) {
    data.read("name", name);
    data.read("color", color);
    data.read("emission", emissionColor);
    data.read("cutoff", cutoff);
    data.read("minOpacity", minOpacity);
    data.read("maxOpacity", maxOpacity);
    data.read("blend", blend, {"opaque", "alpha", "additive"});
    data.read("lit", lit);
}

void MeshRenderer::read(const Data& data) {
    material.read(data);
    data.read("shadows", castsShadows);
}

Bounds MeshRenderer::worldBounds() const {
    return mesh ? mesh->bounds.transformed(object().worldMatrix()) : Bounds{};
}

HX_COMPONENT("material", MeshRenderer);

}  // namespace hx

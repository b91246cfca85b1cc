/*
 * Reads a mesh's material values from scene data, given as one map or a list of maps, and works
 * out the mesh's bounds in world space. In a list the first entry is read in full and the later
 * ones only as layers, so blending, the opacity range, lighting and shadows come from the first
 * alone.
 */
#include "engine/scene/MeshRenderer.h"

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"

namespace hx {
namespace {

void readShare(const Data& data, std::string_view key, std::optional<float>& field) {
    const Data& value = data[key];
    if (value.isNull()) return;
    const auto share = value.as<float>();
    // Negating the range test makes NaN fail too, since both comparisons are false for it.
    if (!(share >= 0 && share <= 1)) value.fail(fmt::format("expected a '{}' from 0 to 1", key));
    field = share;
}

}  // namespace

void Material::readLayer(const Data& data) {
    data.read("name", name);
    data.read("color", color);
    data.read("emission", emissionColor);
    readShare(data, "metal", metal);
    readShare(data, "gloss", gloss);
    data.read("cutoff", cutoff);
}

void Material::read(const Data& data) {
    readLayer(data);
    data.read("minOpacity", minOpacity);
    data.read("maxOpacity", maxOpacity);
    data.read("blend", blend, {"opaque", "alpha", "additive"});
    data.read("lit", lit);
}

void MeshRenderer::setCutoff(float cutoff) {
    for (size_t i = 0; i < materialCount(); ++i) materialAt(i).cutoff = cutoff;
}

void MeshRenderer::read(const Data& data) {
    if (!data.isList()) {
        material.read(data);
        data.read("shadows", castsShadows);
        return;
    }
    const std::vector<Data>& materials = data.items();
    if (materials.empty()) data.fail("expected a material, or a list of them");
    material.read(materials[0]);
    materials[0].read("shadows", castsShadows);
    // The first entry lives in `material`, so three entries leave two here, and entry k goes to
    // slot k - 1.
    moreMaterials.resize(materials.size() - 1);
    for (size_t k = 1; k < materials.size(); ++k) moreMaterials[k - 1].readLayer(materials[k]);
}

Bounds MeshRenderer::worldBounds() const {
    return mesh ? mesh->bounds.transformed(object().worldMatrix()) : Bounds{};
}

HX_COMPONENT("material", MeshRenderer);

}  // namespace hx

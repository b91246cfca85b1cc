#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Mesh.h"

namespace hx {

enum class Blend { Opaque, Alpha, Additive };

/// The values of one object, laid over the finishes of its mesh.
struct Material {
    std::string name;
    /// Multiplies the finishes; its alpha counts when the object is blended.
    Color color{1};
    Color emissionColor{0};
    /// Where given, these replace the metal and the gloss of the finishes under the material, from 0 to 1.
    std::optional<float> metal;
    std::optional<float> gloss;
    /// How much of the sections that take it has dissolved: 0 none, 1 all. The first material's dissolves the whole
    /// object at least as far.
    float cutoff = 0;
    /// A blended object's opacity pulses between these two.
    float minOpacity = 1;
    float maxOpacity = 1;
    Blend blend = Blend::Opaque;
    bool lit = true;

    void read(const Data& data);
    /// Reads what a material after an object's first may set: its name, colour, emission, metal, gloss and cutoff.
    void readLayer(const Data& data);
    float metalOver(const Finish& finish) const { return metal.value_or(finish.metal); }
    float glossOver(const Finish& finish) const { return gloss.value_or(finish.gloss); }
};

/// Draws a mesh at its object's pose. Scene files set its values under `material`: a map, or a list of maps for an
/// object of several materials, each of which the sections of its mesh pick by number.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<const Mesh> drawn) : mesh(std::move(drawn)) {}

    void read(const Data& data) override;
    Bounds worldBounds() const;

    /// Material `index`; 0 is `material`. The index must be below `materialCount`.
    Material& materialAt(size_t index) { return index == 0 ? material : moreMaterials[index - 1]; }
    size_t materialCount() const { return moreMaterials.size() + 1; }
    /// Dissolves every material as far.
    void setCutoff(float cutoff);
    /// What a section takes, the first material where the object has too few.
    const Material& materialOf(const Mesh::Section& section) const {
        return section.material == 0 || section.material > moreMaterials.size() ? material
                                                                                : moreMaterials[section.material - 1];
    }

    std::shared_ptr<const Mesh> mesh;
    /// The first material, which also decides for the whole object how it blends and is lit, and dissolves all of it at
    /// least as far as its sections' own.
    Material material;
    /// Materials 1, 2, ...: each lays its colour, emission, metal and gloss over the sections that take it.
    std::vector<Material> moreMaterials;
    bool castsShadows = true;
};

}  // namespace hx

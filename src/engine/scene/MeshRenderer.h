#pragma once

#include <memory>
#include <string>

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
    /// How much of the object has dissolved: 0 none, 1 all.
    float cutoff = 0;
    /// A blended object's opacity pulses between these two.
    float minOpacity = 1;
    float maxOpacity = 1;
    Blend blend = Blend::Opaque;
    bool lit = true;

    void read(const Data& data);
};

/// Draws a mesh at its object's pose. Scene files set its values under `material`.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<const Mesh> drawn) : mesh(std::move(drawn)) {}

    void read(const Data& data) override;
    Bounds worldBounds() const;

    std::shared_ptr<const Mesh> mesh;
    Material material;
    bool castsShadows = true;
};

}  // namespace hx

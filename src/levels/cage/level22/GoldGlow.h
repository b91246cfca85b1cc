#pragma once

#include "engine/math/Math.h"

namespace hx {

struct Element;
class MeshRenderer;

/// A gold part of cage 22 whose shine follows its glow: dark, it shows the gloss that its scene gives it over a metal
/// of one less the scene's; lit, it is all metal and no gloss.
class GoldGlow {
public:
    /// Reads the part's metal and gloss as its scene gives them; a part without a renderer is left alone.
    explicit GoldGlow(Element* element);

    /// Sets the part's metal and gloss for its glow, its `current`.
    void apply() const;

    static float metalAt(float startMetal, float glow);
    static float glossAt(float startGloss, float glow);

    Element* element;
    MeshRenderer* renderer;
    float startMetal = 0;
    float startGloss = 0;
};

/// The tint of a water eye: opaque black while dark, `full` once lit, blended between by `lit` (held to 0..1).
Color eyeTint(Color full, float lit);

}  // namespace hx

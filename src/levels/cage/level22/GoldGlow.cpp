// The shine of cage 22's gold parts and the tint of its water eyes.
#include "levels/cage/level22/GoldGlow.h"

#include <algorithm>

#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/Element.h"

namespace hx {

// Blends a part's metal and gloss from the values read once here to full metal and no gloss.
// apply() works from these kept values, not the material's present ones, so repeated calls do not
// add up.
GoldGlow::GoldGlow(Element* element)
    : element(element), renderer(element->gameObject ? element->gameObject->get<MeshRenderer>() : nullptr) {
    if (!renderer) return;
    startMetal = renderer->material.metal.value_or(0);
    startGloss = renderer->material.gloss.value_or(0);
}

// With a start of 0.3, a glow of 0 gives 0.7, 0.5 gives 0.85 and 1 gives 1.
float GoldGlow::metalAt(float startMetal, float glow) {
    return 1 - startMetal * std::clamp(1 - glow, 0.0f, 1.0f);
}

float GoldGlow::glossAt(float startGloss, float glow) {
    return startGloss * std::clamp(1 - glow, 0.0f, 1.0f);
}

void GoldGlow::apply() const {
    if (!renderer) return;
    renderer->material.metal = metalAt(startMetal, element->current);
    renderer->material.gloss = glossAt(startGloss, element->current);
}

Color eyeTint(Color full, float lit) {
    return glm::mix(Color(0, 0, 0, 1), full, std::clamp(lit, 0.0f, 1.0f));
}

}  // namespace hx

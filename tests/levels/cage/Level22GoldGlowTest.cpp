/*
 * Checks how a glow value is turned into material settings, on a bare object without a level. One
 * test moves a part's `current` and reads metal and gloss back from its renderer, and the other
 * calls the eye tint blend directly.
 */
#include <gtest/gtest.h>

#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/Element.h"
#include "levels/cage/level22/GoldGlow.h"

namespace hx {
namespace {

TEST(GoldGlow, ShineFollowsTheGlowFromWhatTheSceneGave) {
    SceneObject object("gold");
    MeshRenderer* renderer = object.add<MeshRenderer>();
    renderer->material.metal = 0.25f;
    renderer->material.gloss = 0.8f;
    Element part;
    part.gameObject = &object;
    const GoldGlow gold(&part);
    // At glow 0.5 metal is halfway from 0.75 to 1, 0.875, and gloss halfway from 0.8 to 0, 0.4.
    // Glows of -1 and 2 act as 0 and 1.
    const struct {
        float glow, metal, gloss;
    } cases[]{{0, 0.75f, 0.8f}, {0.5f, 0.875f, 0.4f}, {1, 1, 0}, {-1, 0.75f, 0.8f}, {2, 1, 0}};
    for (const auto& c : cases) {
        part.current = c.glow;
        gold.apply();
        EXPECT_FLOAT_EQ(*renderer->material.metal, c.metal) << "glow " << c.glow;
        EXPECT_FLOAT_EQ(*renderer->material.gloss, c.gloss) << "glow " << c.glow;
    }
    part.current = 0;
    gold.apply();
    EXPECT_FLOAT_EQ(GoldGlow(&part).startMetal, 0.75f) << "a record made later starts from what it finds";
}

TEST(GoldGlow, EyesGoFromOpaqueBlackToTheirFullTint) {
    const Color full(0.2f, 0.6f, 1, 0.5f);
    EXPECT_EQ(eyeTint(full, 0), Color(0, 0, 0, 1));
    EXPECT_EQ(eyeTint(full, 1), full);
    EXPECT_EQ(eyeTint(full, 3), full);
    // Blue goes from 0 to 1 and alpha from 1 to 0.5, so halfway they are 0.5 and 0.75.
    const Color half = eyeTint(full, 0.5f);
    EXPECT_FLOAT_EQ(half.b, 0.5f);
    EXPECT_FLOAT_EQ(half.a, 0.75f) << "alpha blends too";
}

}  // namespace
}  // namespace hx

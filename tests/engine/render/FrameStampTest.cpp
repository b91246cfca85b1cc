/*
 * Steps a small scene and asks one FrameWatch after a step whether the picture differs from the
 * last one it was asked about: not at all, only in what lies over the scene, or as a whole. The
 * watch remembers between calls, so a check that ignores its answer still uses up the change, and
 * the order of steps within a test matters. One test makes single changes by hand, the other
 * counts how many steps need a picture while things move by themselves.
 */
#include "engine/render/FrameStamp.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/LightBeam.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace hx {
namespace {

/// A camera, a lamp, a mesh, a particle system that has not begun and an interface panel: a frame with all the kinds
/// of things that are drawn.
class FrameWatchTest : public testing::Test {
protected:
    FrameWatchTest() {
        Engine::reset();
        camera = Scenes::create("Camera")->add<Camera>();
        camera->object().setPosition({0, 0, -4});
        lamp = Scenes::create("Lamp")->add<Light>();
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {
            {Vec3(0), axis::back, Vec2(0)}, {axis::up, axis::back, Vec2(0)}, {axis::right, axis::back, {}}};
        mesh->indices = {0, 1, 2};
        mesh->sections = {{0, 3, {}}};
        mesh->computeBounds();
        renderer = Scenes::create("Mesh")->add<MeshRenderer>(mesh);
        particles = Scenes::create("Mist")->add<ParticleSystem>();
        // Stopped before the first step, so that particles come only from the tests' own calls of
        // emit.
        particles->stop();
        particles->settings = {.life = Vec2(100), .alphaOverLife = {{{0, 1}}}};
        SceneObject* canvas = Scenes::create("Canvas");
        canvas->add<ui::Canvas>();
        SceneObject* panelObject = canvas->createChild("Panel");
        panelObject->add<ui::Rect>();
        panel = panelObject->add<ui::Image>();
        Engine::step();
        // Whatever the step may have left in the system is dropped, so that the tests start from
        // no particles.
        particles->clear();
    }
    ~FrameWatchTest() override {
        Engine::reset();
        // The quality is static and outlives the fixture, and one case below changes it.
        RenderSettings::quality = {};
    }

    /// Steps once, and tells what of the frame after it is drawn.
    FrameWatch::Change stepAndWatch() {
        // The step comes first, so that the draw list and the watch both see the state after it.
        Engine::step();
        ui::buildDrawList(list);
        return watch.changed(output, list);
    }
    bool stepAndDraw() { return stepAndWatch() != FrameWatch::Change::None; }
    int drawnOf(int steps) {
        int drawn = 0;
        // A drawn frame adds one, whether it was an overlay or a whole one.
        for (int i = 0; i < steps; ++i) drawn += stepAndDraw();
        return drawn;
    }

    gl::Viewport output{0, {0, 0}, {90, 160}};
    ui::DrawList list;
    FrameWatch watch;
    Camera* camera;
    Light* lamp;
    MeshRenderer* renderer;
    ParticleSystem* particles;
    ui::Image* panel;
};

TEST_F(FrameWatchTest, DrawsOnlyAfterAChangeOfAnyKind) {
    EXPECT_TRUE(stepAndDraw()) << "the first frame";
    EXPECT_EQ(drawnOf(5), 0) << "steps in which nothing moved";

    struct Case {
        const char* what;
        std::function<void()> change;
        /// Only what lies over the scene.
        bool overlay = false;
    };
    // The cases run in order on one scene and build on each other: materialAt(3) needs the three
    // further materials added just before, number 0 being the renderer's own, and the particle
    // that dies is the one born in the case above it.
    const Case cases[] = {
        {"a mesh moves",
         [&] {
             renderer->object().translate({0.001f, 0, 0});
         }},
        {"a material's colour", [&] { renderer->material.color.g = 0.5f; }},
        {"a material's glow", [&] { renderer->material.emissionColor = Color(1); }},
        {"a material's metal", [&] { renderer->material.metal = 0.5f; }},
        {"a material's gloss", [&] { renderer->material.gloss = 0.5f; }},
        {"more materials", [&] { renderer->moreMaterials.resize(3); }},
        {"a later material's tint", [&] { renderer->materialAt(3).color.r = 0.5f; }},
        {"a later material's gloss", [&] { renderer->materialAt(3).gloss = 0; }},
        {"a mesh is switched off", [&] { renderer->object().setActive(false); }},
        {"a light's intensity", [&] { lamp->intensity = 2; }},
        {"a light turns", [&] { lamp->object().setRotation(euler(0, 10, 0)); }},
        {"a particle is born", [&] { particles->emit(1); }, true},
        {"a particle dies", [&] { particles->clear(); }, true},
        {"the camera moves",
         [&] {
             camera->object().translate({0, 0.01f, 0});
         }},
        {"the camera's view widens", [&] { camera->fieldOfView = 61; }},
        {"the interface changes", [&] { panel->color = rgb(0xff0000); }, true},
        {"the window's size", [&] { output.size.x = 91; }},
        {"the quality", [&] { RenderSettings::setQualityPreset(0); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        test.change();
        EXPECT_EQ(stepAndWatch(), test.overlay ? FrameWatch::Change::Overlay : FrameWatch::Change::Whole);
        // A second step without a change must need no picture, which shows that the change was
        // reported once and leaves the next case a still scene.
        EXPECT_FALSE(stepAndDraw());
    }
    // Nothing has changed since the last step, so only the forgetting can call for a whole
    // picture.
    watch.forget();
    EXPECT_EQ(stepAndWatch(), FrameWatch::Change::Whole) << "after the picture was lost";
}

TEST_F(FrameWatchTest, WhatMovesByItselfIsDrawnAsOftenAsItShows) {
    particles->settings.speed = Vec2(3);
    particles->emit(1);
    EXPECT_EQ(drawnOf(30), 30) << "a particle that crosses the screen in a few seconds";

    // At 4 units from the camera a pixel of this screen is about a thirty-fifth of a unit.
    particles->settings.speed = Vec2(0.1f);
    // The fast particle has to go first, or it would call for a picture at each step and hide how
    // rarely the slow one does.
    particles->clear();
    particles->emit(1);
    // At 0.1 of a unit a second and 35 pixels to a unit, the mist drifts some 3.5 pixels in the
    // second that 60 steps make up. The bounds of 2 and 8 leave room around that.
    const int slow = drawnOf(60);
    EXPECT_GE(slow, 2) << "a mist that drifts three pixels a second";
    EXPECT_LE(slow, 8);

    // Without the mist, the pictures counted next come from the opacity alone.
    particles->clear();
    renderer->material = {.minOpacity = 0.2f, .maxOpacity = 0.8f, .blend = Blend::Alpha};
    EXPECT_EQ(drawnOf(10), 10) << "a pulsing opacity";

    // With both ends at 0.8 the opacity has no range left to pulse in, and the mesh is still
    // again.
    renderer->material.minOpacity = 0.8f;
    // Uses up the change of material, which would otherwise be reported in the loop below along
    // with the beam.
    stepAndDraw();
    Scenes::create("Beam")->add<LightBeam>();
    int beam = 0;
    for (int i = 0; i < 60; ++i) {
        // The first of these steps also brings the new beam into view, and even that must count as
        // an overlay.
        const FrameWatch::Change change = stepAndWatch();
        beam += change != FrameWatch::Change::None;
        EXPECT_NE(change, FrameWatch::Change::Whole) << "the beam is drawn over the scene";
    }
    EXPECT_GE(beam, 3) << "a beam's haze drifts, a few pictures a second";
    EXPECT_LE(beam, 6);
}

}  // namespace
}  // namespace hx

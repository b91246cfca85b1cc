/*
 * Brings the world into the state that a Staging describes, ready to be drawn. It loads the scene
 * and templates, applies the quality, then switches, lights, triggers and poses objects, and
 * finally steps the engine for the time asked. Objects are mostly named by shell patterns, which
 * one helper resolves against the whole world and which must match something. The order matters,
 * as later stages override what earlier ones have set.
 */
#include "view/Staging.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <cstdio>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Animator.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/PostProcessVolume.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/SceneLibrary.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "framework/AnimationSystem.h"

namespace hx::view {
namespace {

constexpr Color standInGlow{1, 0.8f, 0.45f, 1};

// A name fits as a whole or without its tag: Crate finds both Crate and Crate#3. With no # in the
// name, find() gives npos and substr() keeps all of it. The matches are gathered before any caller
// changes them, and the result is never empty, so front() is valid.
std::vector<SceneObject*> matching(const std::string& pattern) {
    std::vector<SceneObject*> found;
    Scenes::world().visit([&](SceneObject& object) {
        const auto fits = [&](const std::string& name) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; };
        // The root is left out, so that hiding * does not switch off the world itself.
        if (&object == &Scenes::world()) return;
        if (fits(object.name) || fits(object.name.substr(0, object.name.find('#')))) found.push_back(&object);
    });
    if (found.empty()) throw std::runtime_error(fmt::format("no object is called {}", pattern));
    return found;
}

void load(const Staging& staging) {
    // This has to precede both the scene and the templates, and it stays off afterwards.
    SceneLibrary::attachesScripts = false;
    if (!staging.scene.empty()) {
        if (!Scenes::exists(staging.scene))
            throw std::runtime_error(fmt::format("no scene is called {}", staging.scene));
        Scenes::load(staging.scene);
        Engine::step();
    }
    for (const std::string& entry : staging.templates) {
        const size_t at = entry.find('@');
        // Lamp@Table splits into the template Lamp and the first object that fits Table. Without
        // an @ the parent is null and the whole entry is the template's name.
        SceneObject* parent = at == std::string::npos ? nullptr : matching(entry.substr(at + 1)).front();
        Scenes::instantiateTemplate(entry.substr(0, at), parent)->setActive(true);
    }
}

// Lid=1:0.5 poses Lid halfway through clip 1, Lid=0.5 halfway through clip 0, and plain Lid at the
// end of clip 0.
void pose(const AnimationFile& animation, const std::string& entry) {
    const size_t equals = entry.find('=');
    const std::string value = equals == std::string::npos ? "1" : entry.substr(equals + 1);
    const size_t colon = value.find(':');
    // stoi stops at the colon, so 1:0.5 gives 1.
    const int clip = colon == std::string::npos ? 0 : std::stoi(value);
    // Without a colon, npos + 1 wraps to 0 and the whole value is the share.
    const float share = std::stof(value.substr(colon + 1));
    for (SceneObject* object : matching(entry.substr(0, equals))) {
        const int index = AnimationSystem::timelineIndexForName(animation, object->name);
        // A pattern may also catch objects that have no timeline; these stay as they are.
        if (index < 0) continue;
        const Timeline& timeline = animation.timelines[index];
        // The share counts within the clip: a start of 2, a length of 4 and a share of 0.5 give 4.
        const float time = timeline.clipStart(clip) + share * timeline.clipLength(clip);
        AnimationSystem::animateTransform(object, time, timeline, AnimationClamp::Clamp);
    }
}

/// As the game does, keeps the one of the scene's volumes that belongs to the quality, and the room's lights and motes
/// that it pays for.
void applyQuality(int quality) {
    RenderSettings::setQualityPreset(quality);
    // The number is the lowest quality that keeps the object: at 1, AboveLow is on and HighOnly
    // off.
    for (const auto& [name, from] : {std::pair("AboveLow", 1), {"HighOnly", 2}}) {
        if (SceneObject* object = Scenes::world().findDescendant(name)) object->setActive(quality >= from);
    }
    std::vector<PostProcessVolume*> volumes;
    Scenes::world().forEach<PostProcessVolume>([&](PostProcessVolume& volume) { volumes.push_back(&volume); });
    // The new volume is not added to the list, so the next check returns and leaves it as created.
    if (volumes.empty()) Scenes::create("Look")->add<PostProcessVolume>();
    // Only with one volume for each preset can a volume's index be read as its quality.
    if (volumes.size() != Quality::presetCount) return;
    for (int i = 0; i < Quality::presetCount; ++i) volumes[i]->setEnabled(i == quality);
}

void arrange(const Staging& staging) {
    // With no script to close them, all of a level's screens would cover its objects.
    if (!staging.interface && !MeshRenderer::all().empty()) {
        // A scene without meshes is all interface, so its canvases stay on even when the flag is
        // not set.
        Scenes::world().forEach<ui::Canvas>([](ui::Canvas& canvas) { canvas.object().setActive(false); });
    }
    for (const std::string& pattern : staging.hide) {
        for (SceneObject* object : matching(pattern)) object->setActive(false);
    }
    // Comes after hiding, so an object that fits both lists ends up on.
    for (const std::string& pattern : staging.show) {
        for (SceneObject* object : matching(pattern)) {
            object->setActive(true);
            if (auto* particles = object->get<ParticleSystem>()) particles->play();
        }
    }
    for (const std::string& pattern : staging.glow) {
        for (SceneObject* object : matching(pattern)) {
            auto* renderer = object->get<MeshRenderer>();
            // An emission that the object already has is kept.
            if (renderer && isZero(renderer->material.emissionColor)) renderer->material.emissionColor = standInGlow;
        }
    }
    for (const std::string& trigger : staging.triggers) {
        Scenes::world().forEach<Animator>([&](Animator& animator) { animator.setTrigger(trigger); });
    }
    // The keyframes file is named after the scene and is loaded only when there is something to
    // pose.
    if (staging.poses.empty()) return;
    const auto animation = AnimationSystem::loadAnimationFromResource(fmt::format("keyframes/{}.taf", staging.scene));
    for (const std::string& entry : staging.poses) pose(animation, entry);
}

}  // namespace

// The quality comes before the arrangement, so that showing HighOnly works at a lower quality too.
// The loop's <= gives at least one step even for 0 seconds; at 60 steps a second, 0.5 seconds
// would give 31.
void stage(const Staging& staging) {
    load(staging);
    applyQuality(staging.quality);
    arrange(staging);
    for (int i = 0; i <= static_cast<int>(staging.seconds * Time::stepsPerSecond); ++i) Engine::step();
}

}  // namespace hx::view

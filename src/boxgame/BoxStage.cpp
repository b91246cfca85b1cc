/*
 * Looks up the scene objects that the box rules share and offers the operations they have in
 * common: spawning, shrinking, tinting and switching. `find` has to run before the others that use
 * the stored references, and what it does not find stays null, which the tinting and showing code
 * accepts. The list of lights is also a snapshot of which were on at that moment.
 */
#include "boxgame/BoxStage.h"

#include "boxgame/BoxCommon.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneLibrary.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Game.h"

namespace hx {
namespace {

SceneObject* named(std::string_view name) {
    return Scenes::world().findDescendant(name);
}

template <class T>
T* componentOf(std::string_view name) {
    SceneObject* object = named(name);
    return object ? object->get<T>() : nullptr;
}

}  // namespace

void BoxStage::find() {
    BoxMistParent = named("BoxMistParent");
    spotlightAndBeamLight = named("spotlightAndBeamLight");
    volumetricLightFake = named("volumetricLightFake");
    evilShine = named("EvilShine");
    evilShineLight = named("EvilShineLight");

    // A light that is off in this mode must not come on when the others flicker back.
    sanityLights.clear();
    // Names absent from the scene are skipped. Run this while the lights are in their normal
    // state, since one that is switched off at the time is left out of later switching.
    for (auto name : {"spotlightAndBeamLight", "volumetricLightFake", "normalLight", "rimLight", "LanternLight",
                      "shelfLantern", "sanityLights"}) {
        if (SceneObject* light = named(name); light && light->activeSelf()) sanityLights.push_back(light);
    }

    // Null if either the object or its component is missing.
    sanityTextL1 = componentOf<ui::Text>("sanityTextL1");
    sanityTextL2 = componentOf<ui::Text>("sanityTextL2");
    sanityTextR1 = componentOf<ui::Text>("sanityTextR1");
    sanityTextR2 = componentOf<ui::Text>("sanityTextR2");
    sanityGrunge = componentOf<ui::Image>("sanityGrunge");
    sanityGrungeMask = componentOf<ui::Image>("sanityGrungeMask");
}

SceneObject* BoxStage::spawnAtBox(std::string_view templateName) {
    // Placed before it wakes, so that its first particles start in the right spot.
    auto object = SceneLibrary::buildTemplate(templateName);
    object->name += "(Clone)";
    // Shrinks first, because that also scales the position; the cage's offset has to be added at
    // full length.
    if (box::standsOnRealTable()) shrinkToRealTable(*object);
    object->translate(Game::instance->cage->position());
    // The scene takes ownership, and the caller gets a plain pointer to use.
    return Scenes::adopt(std::move(object));
}

// At scale 0.25 an object at (4, 0, 8) moves to (1, 0, 2). The factor applies to the current
// values, so a second call would shrink it again.
void BoxStage::shrinkToRealTable(SceneObject& object) {
    object.setLocalScale(object.localScale() * Game::cageArScale);
    object.setPosition(object.position() * Game::cageArScale);
}

void BoxStage::tintMist(Color color, bool atOnce) {
    if (!BoxMistParent) return;
    BoxMistParent->forEach<ParticleSystem>([&](ParticleSystem& mist) {
        // Systems that are inactive, themselves or through a parent, keep their old colour.
        if (!mist.object().activeInHierarchy()) return;
        mist.startColor = color;
        if (atOnce) mist.recolor(color);
    });
}

void BoxStage::switchSanityLights(bool on) {
    // Touches just the lights that `find` recorded as on.
    for (SceneObject* light : sanityLights) show(light, on);
}

void BoxStage::show(SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace hx

/*
 * Dresses the room to suit the pack, the graphics quality and the place where the box stands.
 * `PackColorsInit` settles `Game::packIndex` and paints from that pack's data, `ARInit` scales and
 * moves the effects once, and the two update methods follow the camera. They work on the
 * references in `BoxStage`, which have to be filled by `BoxStage::find` first; an effect that the
 * scene lacks is skipped. `SetQualityLevel` looks the mist up itself, as it can be called without
 * that set-up.
 */
#include "boxgame/BoxLook.h"

#include "boxgame/BoxCommon.h"
#include "boxgame/BoxFrame.h"
#include "boxgame/BoxStage.h"
#include "boxgame/PackData.h"
#include "engine/scene/Light.h"
#include "engine/scene/LightBeam.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "game/Game.h"

namespace hx {
namespace {

constexpr int levelsPerPack = 10;
/// Boxes outside the campaign that show off the looks of packs 1 to 5.
constexpr std::array<std::string_view, 5> packShowcases{"Level41", "Level42", "Level43", "Level44", "Level45"};
/// The children of the mist parent that only high quality can afford.
constexpr std::array fineMistLayers{0, 1, 2, 4, 5, 6, 8, 9, 10};

// Showcase names win over the selected level: "Level43" is at index 2 and gives pack 3. Otherwise
// ten levels make a pack, so level 37 also gives 3, and a level beyond the last pack falls back to
// pack 0.
int packOfLevel() {
    const auto showcase = std::ranges::find(packShowcases, Scenes::activeName());
    if (showcase != packShowcases.end()) return 1 + static_cast<int>(showcase - packShowcases.begin());
    const int pack = Game::currentSelectedLevel / levelsPerPack;
    return pack >= 0 && pack < std::ssize(packData) ? pack : 0;
}

template <class T>
T* firstUnder(const SceneObject* object) {
    // A missing object and a missing component both come out as null, so callers need a single
    // check.
    return object ? object->getInChildren<T>() : nullptr;
}

MeshRenderer* findTable() {
    for (auto name : {"TableTop", "Table"}) {
        const SceneObject* table = Scenes::find(name);
        // An object of the right name but without a renderer does not end the search; the next
        // name is tried.
        if (auto* renderer = table ? table->get<MeshRenderer>() : nullptr) return renderer;
    }
    return nullptr;
}

// Changes the size and leaves the position alone, unlike `BoxStage::shrinkToRealTable`, which also
// draws the object towards the origin.
void scaleToRealTable(SceneObject* object) {
    if (object) object->setLocalScale(object->localScale() * Game::cageArScale);
}

void shrinkRoomEffects() {
    if (SceneObject* mist = BoxStage::BoxMistParent) {
        BoxStage::shrinkToRealTable(*mist);
        for (const auto& layer : mist->children()) scaleToRealTable(layer.get());
    }
    scaleToRealTable(BoxStage::evilShine);
    if (BoxStage::spotlightAndBeamLight) BoxStage::shrinkToRealTable(*BoxStage::spotlightAndBeamLight);
    scaleToRealTable(BoxStage::volumetricLightFake);
}

// Handed to the controller as the process starts, as levels and components are registered.
[[maybe_unused]] const bool qualityHandedIn = (GameQuality::applyToRoom = &BoxLook::SetQualityLevel, true);

}  // namespace

// The pack index is stored before anything is painted, because other rules, such as the event
// rotation and the jigsaw count, read it from `Game`.
void BoxLook::PackColorsInit() {
    Game::packIndex = packOfLevel();
    const PackData& pack = packData[Game::packIndex];

    // Without `atOnce` this colours just the particles still to come, so it belongs before the
    // mist has built up.
    BoxStage::tintMist(pack.mistNormalColor);
    if (auto* spot = firstUnder<Light>(BoxStage::spotlightAndBeamLight)) spot->color = pack.spotlightAndBeamLightColor;
    if (auto* beam = firstUnder<LightBeam>(BoxStage::spotlightAndBeamLight)) {
        beam->color = pack.spotlightAndBeamVolumetricLightColor;
    }
    if (auto* flatBeam = firstUnder<MeshRenderer>(BoxStage::volumetricLightFake)) {
        flatBeam->material.color = pack.fakeVolumetricLightColor;
    }
    if (auto* glare = firstUnder<Light>(BoxStage::evilShineLight)) glare->color = pack.evilShineLightColor;
    if (MeshRenderer* table = findTable()) table->material.color = pack.tableTopColor;
    if (auto* shine = firstUnder<ParticleSystem>(BoxStage::evilShine)) shine->startColor = pack.evilShineColor;
}

void BoxLook::SetQualityLevel(GraphicsQualityLevel qualityLevel) {
    // Every level keeps the two broad layers of mist, which cost little and without which the room is bare. The mist
    // is the room's, and so is found here: a cage has the room but not the box rules.
    if (SceneObject* mist = Scenes::world().findDescendant("BoxMistParent")) {
        for (int layer : fineMistLayers) BoxStage::show(mist->child(layer), qualityLevel == GraphicsQualityLevel::High);
    }
    // A call that comes before set-up is finished ends here with the mist switched and the lamps'
    // shadows as they were; it takes a later call to set them.
    if (!BoxFrame::initDone) return;

    const bool aboveLow = qualityLevel != GraphicsQualityLevel::Low;
    for (const SceneObject* lamp : {Game::instance->normalLight.get(), Game::instance->arLight.get()}) {
        if (auto* light = firstUnder<Light>(lamp)) light->shadows = aboveLow;
    }
}

// Shrinking has to come before the move, since it multiplies positions too. At scale 0.25, an
// effect at x = 2 with the cage at x = 8 ends at 0.5 + 8 = 8.5; in the other order it would land
// at 2.5. Both steps build on the current values, so a second run would shift the effects again.
void BoxLook::ARInit() {
    if (box::standsOnRealTable()) shrinkRoomEffects();

    const Vec3 offset = Game::instance->cage->position();
    for (SceneObject* effect : {BoxStage::BoxMistParent, BoxStage::evilShine, BoxStage::evilShineLight,
                                BoxStage::spotlightAndBeamLight, BoxStage::volumetricLightFake}) {
        if (effect) effect->translate(offset);
    }

    // In AR mode no skybox is made and the reference stays as it was, hence the check in
    // `ARUpdate`.
    if (!Game::isArMode()) skyboxGO = Scenes::instantiateTemplate("skybox");
}

void BoxLook::ARUpdate() {
    if (skyboxGO) skyboxGO->setPosition(box::camera().position());
}

void BoxLook::LookUpdate() {
    BoxStage::show(BoxStage::BoxMistParent, Game::isNormalMode());
    if (SceneObject* flatBeam = BoxStage::volumetricLightFake) {
        // Takes the camera's turn about the vertical axis alone, so the beam stays upright when
        // the camera looks up or down.
        flatBeam->setRotation(euler(0, eulerAngles(box::camera().rotation()).y, 0));
    }
}

}  // namespace hx

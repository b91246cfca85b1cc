/*
 * Tracks one spell cast from the wand reaching a target to the end of its flash, and collects
 * secret ingredients into the player's save. A wand placed on a target stores that target and
 * opens the gesture screen; checkSpell is then polled until the matching gesture has been seen and
 * the flash time has passed. The cast lives in static fields, so there is one target at a time,
 * and clearWandTarget ends it.
 */
#include "framework/level/Spells.h"

#include <array>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/Audio.h"
#include "framework/LevelBase.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "framework/level/LevelHost.h"

namespace hx {
namespace {

constexpr std::string_view WAND_CLIP = "gemAppear";
constexpr float FLASH_TIME = 0.9f;
constexpr float INGREDIENT_SHAKE = 0.01f;
constexpr float INGREDIENT_JOLTS = 100;
constexpr float DISSOLVE_DELAY = 0.25f;
constexpr float DISSOLVE_TIME = 1;

void dissolve(SceneObject& object) {
    object.forEach<MeshRenderer>([](MeshRenderer& renderer) {
        if (!renderer.object().activeInHierarchy()) return;
        // The cutoff starts to rise after 0.25 seconds and reaches 1 at 1.25, while the shadow is
        // gone at once.
        Tween::field(&renderer, renderer.material.cutoff, 1, DISSOLVE_TIME, {.delay = DISSOLVE_DELAY});
        renderer.castsShadows = false;
    });
}

}  // namespace

bool Spells::updateWandTarget(const Element* itemWand, Element* target, bool overrideBool) {
    if (!overrideBool && !LevelBase::checkItemPlaced(itemWand, target, true)) return false;
    wandElement = target;
    Audio::playSound({.clip = AudioClip::named(WAND_CLIP)});
    LevelHost::get().openSpellScreen();
    return true;
}

bool Spells::checkSpell(const Element* target, GestureType spell) {
    // The null test is needed because wandElement is null too when nothing is being cast at.
    if (!target || target != wandElement) return false;
    LevelHost& host = LevelHost::get();
    host.showSpellNeeded(spell);
    // Testing for -1 keeps later calls from restarting the flash while the gesture still matches.
    if (spell == currentSpellGesture && didMagicTimestamp == -1) {
        didMagicTimestamp = Time::now();
        host.flashSpell();
    }
    // A gesture seen at 10.0 answers true on the first call later than 10.9. Only the time is
    // cleared then, so if the caller leaves out clearWandTarget, the next call starts another
    // flash.
    if (didMagicTimestamp == -1 || Time::now() - didMagicTimestamp <= FLASH_TIME) return false;
    didMagicTimestamp = -1;
    return true;
}

void Spells::clearWandTarget() {
    wandElement = nullptr;
    currentSpellGesture = GestureType::None;
    didMagicTimestamp = -1;
    LevelHost::get().closeSpellScreen();
}

void Spells::checkPickupSecretIngredient(Element* element, SecretIngredient type) {
    if (!LevelBase::pressed(element)) return;
    element->usable = false;
    SceneObject& object = *element->gameObject;
    Tween::shake(&object, Vec3(INGREDIENT_SHAKE), 1, INGREDIENT_JOLTS);
    if (ParticleSystem* particles = object.getInChildren<ParticleSystem>()) particles->play();
    dissolve(object);
    Audio::playRandomSound(Audio::lib->itemPickup);
    LevelHost::get().announceIngredient();

    PlayerSave::current->secretIngredientsCollected[static_cast<int>(type)] = 1;
    PlayerSave::current->playSuitcaseParticles = true;
    // Flushed after both fields are set, so that they are saved together.
    PlayerSave::flush();
}

}  // namespace hx

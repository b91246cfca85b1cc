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
#include "game/Game.h"

namespace hx {
namespace {

constexpr std::string_view WAND_CLIP = "gemAppear";
constexpr float FLASH_TIME = 0.9f;
constexpr float OVERLAY_FADE_TIME = 1;
constexpr float SCREEN_FADE_TIME = 0.5f;
constexpr float INGREDIENT_SHAKE = 0.01f;
constexpr float INGREDIENT_JOLTS = 100;
constexpr float DISSOLVE_DELAY = 0.25f;
constexpr float DISSOLVE_TIME = 1;
constexpr float INGREDIENT_BANNER_TIME = 4;

struct SpellLook {
    std::string_view textKey;
    std::string_view overlay;  ///< A secret gesture has none: it would give the shape away.
};

/// From Unlock to ThePotion.
constexpr std::array<SpellLook, 10> SPELL_LOOKS{{
    {"spellUnlock", Game::unlockMagicOverlay},
    {"spellReveal", Game::revealMagicOverlay},
    {"spellFire", Game::fireMagicOverlay},
    {"spellFreeze", Game::freezeMagicOverlay},
    {"spellForce", Game::forceMagicOverlay},
    {"spellKing", {}},
    {"spellRoad", {}},
    {"spellSea", {}},
    {"spellButterfly", {}},
    {"spellPotion", {}},
}};

void showNeededSpell(Game& game, GestureType spell) {
    if (spell < GestureType::Unlock || spell > GestureType::ThePotion) return;
    const SpellLook& look = SPELL_LOOKS[static_cast<int>(spell) - 1];
    game.magicText->text = Localization::lookupInDictionary(look.textKey);
    if (look.overlay.empty()) {
        game.magicOff->object().setActive(false);
    } else if (game.magicOff->picture() != look.overlay) {
        game.magicOff->setPicture(look.overlay);
    }
}

void startFlash(Game& game) {
    ui::Text* text = game.magicText;
    text->object().setActive(true);
    text->color.a = 0;
    Tween::run(text, FLASH_TIME, [text](float t) { text->color.a = Game::magicFlashAlpha.evaluate(t); },
               {.ease = Ease::Linear});
    ui::fade(game.magicOff, 0, OVERLAY_FADE_TIME);
}

void dissolve(SceneObject& object) {
    object.forEach<MeshRenderer>([](MeshRenderer& renderer) {
        if (!renderer.object().activeInHierarchy()) return;
        Tween::field(&renderer, renderer.material.cutoff, 1, DISSOLVE_TIME, {.delay = DISSOLVE_DELAY});
        renderer.castsShadows = false;
    });
}

}  // namespace

bool Spells::updateWandTarget(const Element* itemWand, Element* target, bool overrideBool) {
    if (!overrideBool && !LevelBase::checkItemPlaced(itemWand, target, true)) return false;
    wandElement = target;
    Audio::playSound({.clip = AudioClip::named(WAND_CLIP)});

    // The last spell's fades may still be running.
    Game& game = *Game::instance;
    Tween::kill(Game::gestureSpellsScreen);
    Tween::kill(game.magicOff);
    Game::gestureSpellsScreen->alpha = 1;
    Game::gestureSpellsScreen->object().setActive(true);
    game.magicText->object().setActive(false);
    game.magicOff->object().setActive(true);
    game.magicOff->color.a = 1;
    return true;
}

bool Spells::checkSpell(const Element* target, GestureType spell) {
    if (!target || target != wandElement) return false;
    showNeededSpell(*Game::instance, spell);
    if (spell == currentSpellGesture && didMagicTimestamp == -1) {
        didMagicTimestamp = Time::now();
        startFlash(*Game::instance);
    }
    if (didMagicTimestamp == -1 || Time::now() - didMagicTimestamp <= FLASH_TIME) return false;
    didMagicTimestamp = -1;
    return true;
}

void Spells::clearWandTarget() {
    wandElement = nullptr;
    currentSpellGesture = GestureType::None;
    didMagicTimestamp = -1;
    if (ui::Group* screen = Game::gestureSpellsScreen) ui::fade(screen, 0, SCREEN_FADE_TIME);
}

void Spells::checkPickupSecretIngredient(Element* element, SecretIngredient type) {
    if (!LevelBase::pressed(element)) return;
    element->usable = false;
    SceneObject& object = *element->gameObject;
    Tween::shake(&object, Vec3(INGREDIENT_SHAKE), 1, INGREDIENT_JOLTS);
    if (ParticleSystem* particles = object.getInChildren<ParticleSystem>()) particles->play();
    dissolve(object);
    Audio::playRandomSound(Audio::lib->itemPickup);
    Game::notifications.emplace_back(Game::instance->notificationIngredients, INGREDIENT_BANNER_TIME, false);

    PlayerSave::current->secretIngredientsCollected[static_cast<int>(type)] = 1;
    PlayerSave::current->playSuitcaseParticles = true;
    PlayerSave::flush();
}

}  // namespace hx

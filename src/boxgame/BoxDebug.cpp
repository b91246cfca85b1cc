/*
 * Drives the debug panel's texts, toggles and buttons, and the crank that turns by itself.
 * DebugUpdate turns the toggles held in Game into calls on the clown and the ending, and winds the
 * crank while handleDebugFlag is on. The buttons don't wait for the next update: they call the
 * sanity and jigsaw code directly.
 */
#include <fmt/format.h>

#include "boxgame/HexcrateUtils.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Actions.h"
#include "engine/ui/Text.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "framework/SceneComponents.h"
#include "game/Game.h"

namespace hx {
namespace {

constexpr float automaticCrankSpeed = 0.25f;

/// Formats on the stack, since this runs in every step.
template <class... Args>
void write(ui::Text* text, fmt::format_string<Args...> format, Args&&... args) {
    if (!text) return;
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), format, std::forward<Args>(args)...);
    text->text.assign(line.data(), line.size());
}

Element* elementOf(const SceneObject* object) {
    const auto* link = object ? object->get<ElementReference>() : nullptr;
    return link ? link->reference.get() : nullptr;
}

Element* findCrank() {
    return elementOf(Scenes::find("HandleCtrl#area-collisionBox"));
}

// The moving parts hang in a chain, each the first child of the one before, starting below the
// crank. All three must be found before any is played, so a crank built otherwise is left alone.
void windCrank(Element* crank) {
    std::array<Element*, 3> parts{};
    const Element* holder = crank;
    for (Element*& part : parts) {
        holder = part = elementOf(holder->gameObject->child(0));
        if (!part) return;
    }

    // The three parts start together, so the first one's position decides for all of them: at its
    // start they pop out, and at its end the crank begins to turn.
    if (LevelBase::isAtStart(parts[0])) {
        for (Element* part : parts) LevelBase::play(part, {.speed = 2});
    }
    if (LevelBase::isAtEnd(parts[0])) {
        LevelBase::offset(crank, automaticCrankSpeed * Time::deltaTime);
        // Back to the start, so that the crank turns on without end.
        if (LevelBase::isAtEnd(crank)) crank->current = 0;
    }
}

}  // namespace

HX_UI_OPERATIONS(BoxDebug, ButtonClickSanityPlus, ButtonClickSanityMinus, ButtonClickSanityLight, ButtonClickSanityText,
                 ButtonClickSanityClown, ButtonClickSanityBox, ButtonClickSanityDirt, ButtonClickSanityDrunk,
                 ButtonClickGetAllJigsawPieces);

void BoxDebug::DebugInit() {
    const Game& game = *Game::instance;
    // These flags are static and outlive a level; a toggle left set would fire in the next one.
    Game::clownPlayToggle = Game::endingToggle = Game::showSceneNameFlag = false;
    if (game.debugPanel) game.debugPanel->setActive(false);
    if (game.timeStoppedText) game.timeStoppedText->object().setActive(Game::stopTimeFlag);
    for (ui::Text* text : {game.sceneNameText, game.timeLeftText, game.timeToComplete}) write(text, "");
    handleDebugFlag = false;
}

void BoxDebug::DebugUpdate(Element* camOverview, Element* top) {
    const Game& game = *Game::instance;
    if (Game::showTimeFlag) {
        // The cast drops the fraction, so 59.9 seconds show as 59.
        write(game.timeLeftText, "Clown jump in: {}", static_cast<int64_t>(BoxClown::clownPlayTimer));
    } else {
        write(game.timeLeftText, "");
    }
    // The second value is used twice: a maximum of 3 would read (-3 to 3).
    write(game.sanityText, "Sanity: {0} (-{1} to {1})", BoxSanity::sanity, BoxSanity::maxSanity);

    // The exchange clears the toggle as it reads it, so one request gives one jump and not one in
    // every update.
    if (std::exchange(Game::clownPlayToggle, false)) BoxClown::ClownPlay(camOverview, top);
    // The exchange is evaluated first, so in the secret level the request is used up without an
    // ending instead of staying set.
    if (std::exchange(Game::endingToggle, false) && Game::currentSelectedLevel != Game::SecretLevelIndex) {
        BoxEnding::EndingPlay(camOverview, top);
    }

    if (Input::keyWentDown(Key::J)) {
        handleDebugFlag = !handleDebugFlag;
        // The flag flips even when no crank is found; the snap speed is 0 while the crank turns
        // itself and 1 again afterwards.
        if (Element* crank = findCrank()) crank->hotspotSnapSpeed = handleDebugFlag ? 0 : 1;
    }
    if (!handleDebugFlag) return;
    // Looked up again in each update, so no pointer to the crank is kept from one scene to
    // another.
    if (Element* crank = findCrank()) windCrank(crank);
}

void BoxDebug::ButtonClickSanityPlus() {
    HexcrateUtils::SanityIncreaseOne();
}

void BoxDebug::ButtonClickSanityMinus() {
    HexcrateUtils::SanityDecreaseOne();
}

void BoxDebug::ButtonClickSanityLight() {
    triggerSanityEvent(BoxSanity::SanityLight);
}

void BoxDebug::ButtonClickSanityText() {
    triggerSanityEvent(BoxSanity::SanityText);
}

void BoxDebug::ButtonClickSanityClown() {
    triggerSanityEvent(BoxSanity::SanityClown);
}

void BoxDebug::ButtonClickSanityBox() {
    triggerSanityEvent(BoxSanity::SanityLevitation);
}

void BoxDebug::ButtonClickSanityDirt() {
    triggerSanityEvent(BoxSanity::SanityDirt);
}

void BoxDebug::ButtonClickSanityDrunk() {
    triggerSanityEvent(BoxSanity::SanityDrunkCam);
}

void BoxDebug::triggerSanityEvent(int event) {
    // The panel is there in every scene, but only a box has these events.
    if (HexcrateUtils::boxElement) HexcrateUtils::TriggerSanityEvent(event);
    Game::instance->ButtonClickDebugToggle();
}

void BoxDebug::ButtonClickGetAllJigsawPieces() {
    // The save is filled before the pickup call, so that call already finds every piece there.
    PlayerSave::current->jigsawCollected.fill(1);
    HexcrateUtils::OnJigsawPickup(0, true);
    Game::instance->ButtonClickDebugToggle();
}

}  // namespace hx

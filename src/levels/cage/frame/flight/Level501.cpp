/*
 * Runs a scripted flight on a timeline that advances only on Update events with no menu open. A
 * four-phase text cycle is the clock: each time a text has faded out, the next is chosen, and
 * certain texts also release a flock, start a camera look or begin the fade to black. Creature
 * movement and camera turning then run in the same update, reading the active flags and the look
 * timer that the text step has set. The init step must come first, as it binds the objects and
 * resets the shared static state.
 */
#include "levels/cage/frame/flight/Level501.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "frontend/creatures/EndDragonFly.h"
#include "game/Game.h"
#include "game/LevelDelegates.h"
#include "game/MenuSecret.h"

namespace hx {
namespace {

constexpr std::array<float, 3> firstSpeeds{1, 1, 1.5f};
constexpr std::array<float, 4> phoenixSpeeds{1, 1.5f, 1.25f, 1.15f};
// Reaching this number ends the cycle: its key is still set, but while the panel is at zero alpha,
// so it never fades in.
constexpr int lastText = 7;
constexpr int finishingText = 6;
constexpr int phoenixText = 3;
constexpr int extraTextsAfter = 4;
constexpr int lastExtraText = 4;
// The text before which the end dragons come if no quill was added. With the quill they come
// earlier, before the first extra text.
constexpr int endDragonsWithoutQuill = 5;
// In seconds.
constexpr float textStays = 4;
constexpr float extraTextStays = 8;
constexpr float pause = 3;
constexpr float phoenixPause = 12;
constexpr float endDragonsPause = 14;
constexpr float phoenixLook = 8;
constexpr float dragonLook = 5;
constexpr std::array firstDragonStart{2.0f, 5.0f};
constexpr std::array phoenixStart{0.0f, 4.0f};
/// Degrees a second.
constexpr float cameraTurn = 50;
/// Degrees.
constexpr float backHome = 1;
/// Of a dragon: its sixth child holds, as its first, the point at which a look aims.
constexpr int sightChild = 5;
constexpr Color lastWordsColor{0.95f, 0.9f, 0.78f, 1};

SceneObject& camera() {
    return Game::instance->sceneCamera->object();
}

// An index past the end or an empty reference counts as inactive, so callers may ask about flocks
// that the scene lacks.
bool isActive(const std::vector<Ref<SceneObject>>& group, size_t index) {
    return index < group.size() && group[index] && group[index]->activeSelf();
}

// The speeds must not be empty, since size() - 1 would wrap round. With the three first speeds,
// index 5 reads index 2 and gives 1.5.
float speedOf(std::span<const float> speeds, size_t index) {
    // A flock larger than its speeds keeps to the last.
    return speeds[std::min(index, speeds.size() - 1)];
}

}  // namespace

void Level501::init() {
    if (Game::isArMode()) {
        // The flight is flown in the room, as the face levels are played there: there is nothing to stand on a table.
        PlayerSave::current->gameMode = GameMode::Normal;
        Game::currentSetupState2 = SetupState::SetupDone;
    }
    initBase();
    levelTime = 0;
    // Taken before any look has turned the camera; each look ends by turning back to this.
    originalCameraRotation = camera().rotation();
    playerDragon = cageGameObject->find("playerDragon");
    timeToLookAtObject = -1;
    // The camera rides with the player's dragon, which flies on.
    if (playerDragon) camera().setParent(playerDragon);

    firstDragons = childrenOf("firstDragons");
    for (const Ref<SceneObject>& dragon : firstDragons) {
        if (auto* animator = dragon->get<Animator>())
            animator->play("withIdle1", Random::effects.range(firstDragonStart[0], firstDragonStart[1]));
    }
    firstDragonsSpeed = firstSpeeds;
    phoenixSpeed = phoenixSpeeds;
    overheadPhoenix = childrenOf("phoenixes");
    endFlyingDragons = childrenOf("endDragons");
    for (const auto* group : {&overheadPhoenix, &endFlyingDragons}) {
        // Hidden until the texts call for them. The camera step reads these active flags to know
        // what to look at.
        for (const Ref<SceneObject>& member : *group) member->setActive(false);
    }

    ui::Group& panel = *Game::instance->endFlyText;
    panel.alpha = 0;
    // nextText clears this alpha before the last words, and the panel outlives the flight, so it
    // is restored here.
    if (auto* image = panel.object().get<ui::Image>()) image->color.a = 1;
    text = panel.object().findDescendant("Text")->get<ui::Text>();
    setText("secretText1");
    currentText = 1;
    // A second flight in the same process tells its extra texts again.
    currentExtraText = 0;
    timeTextStaying = 0;
    // Starting in FadeIn skips the pause, so the first text appears as soon as the start time has
    // passed.
    state = CanvasState::FadeIn;
    // Set as the flight begins, so the mark does not depend on reaching the last text.
    PlayerSave::current->levelsFinished[Game::currentSelectedLevel] = 1;
}

void Level501::processEvent(InteractionEvent type) {
    currentEventType = type;
    if (type != InteractionEvent::Update || Game::isAnyMenuOpen()) return;
    // The exchange sets the flag and yields its old value, so the block runs only on an update
    // that finds it unset.
    if (!std::exchange(Game::cameraFlyMode, true)) {
        // The controller's orbit would pull the camera back to a cage, and its intro would keep the menu's button
        // hidden. There is nothing to hint at.
        Game::hideHud = false;
        Game::instance->helpButton->object().setActive(false);
    }
    levelTime += Time::deltaTime;
    // The order matters: texts may show a creature and start its look, the flocks then move, and
    // the camera aims at where they now are.
    processTexts();
    processBirdsMoving();
    processCameraLooking();
}

void Level501::processTexts() {
    const float step = Time::deltaTime;
    if (playerDragon) playerDragon->setPosition(playerDragon->position() + axis::forward * step);

    ui::Group& panel = *Game::instance->endFlyText;
    // An ordinary text takes 1 second to fade in, 4 to stay, 1 to fade out and 3 of pause. The
    // first starts at 12 seconds and the second at 21, so the phoenixes appear at about 27.
    if (levelTime > TEXT_START_TIME && currentText < lastText) {
        panel.object().setActive(true);
        switch (state) {
            case CanvasState::StayAt0:
                timeTextStaying -= step;
                if (timeTextStaying <= 0) {
                    state = CanvasState::FadeIn;
                    // Called once, as the last words begin to fade in; they go on fading while
                    // later updates arrive.
                    if (currentText == finishingText) finishLevel();
                }
                break;
            case CanvasState::FadeIn:
                panel.alpha += step;
                if (panel.alpha >= 1) {
                    // With the quill, the fourth text and its extras stay 8 seconds instead of 4.
                    const bool extra = currentText == extraTextsAfter && currentExtraText <= lastExtraText &&
                                       BriefcaseSignal::addedQuill;
                    timeTextStaying = extra ? extraTextStays : textStays;
                    state = CanvasState::StayAt1;
                }
                break;
            case CanvasState::StayAt1:
                timeTextStaying -= step;
                if (timeTextStaying <= 0) state = CanvasState::FadeOut;
                break;
            case CanvasState::FadeOut:
                panel.alpha -= step;
                if (panel.alpha <= 0) {
                    state = CanvasState::StayAt0;
                    nextText();
                }
                break;
        }
    }
    ui::Group& fade = *Game::instance->endFlyFade;
    if (fade.object().activeSelf()) fade.alpha += step;
}

// Runs at zero alpha, so the words change unseen. It also sets the wait that StayAt0 counts down.
// With the quill the order is 4, extras 1 to 4, then 5; currentText stays at 4 meanwhile.
void Level501::nextText() {
    if (currentText == extraTextsAfter && currentExtraText < lastExtraText && BriefcaseSignal::addedQuill) {
        ++currentExtraText;
        setText(fmt::format("secretTextExtra{}", currentExtraText));
        timeTextStaying = pause;
        if (currentExtraText == 1) startEndDragons();
        return;
    }
    ++currentText;
    setText(fmt::format("secretText{}", currentText));
    timeTextStaying = pause;
    if (currentText == phoenixText) {
        timeTextStaying = phoenixPause;
        for (const Ref<SceneObject>& phoenix : overheadPhoenix) {
            phoenix->setActive(true);
            if (auto* animator = phoenix->getInChildren<Animator>())
                animator->play("JustFly", Random::effects.range(phoenixStart[0], phoenixStart[1]));
        }
        timeToLookAtObject = 0;
    }
    if (currentText == endDragonsWithoutQuill && !BriefcaseSignal::addedQuill) startEndDragons();
    if (currentText == finishingText) {
        if (auto* image = Game::instance->endFlyText->object().get<ui::Image>()) image->color.a = 0;
        // Without its paper the ink would not show on the black.
        if (text) text->color = lastWordsColor;
        Game::instance->endFlyFade->object().setActive(true);
        if (auto* sounds = playerDragon ? playerDragon->get<endDragonFly>() : nullptr) sounds->doSounds = false;
    }
}

// Call it after the ordinary pause is set, as it overwrites that with the longer one. The timer
// and the active flag go together: with the timer at -1 and the camera home, the camera step would
// hide the dragon at once.
void Level501::startEndDragons() {
    timeTextStaying = endDragonsPause;
    timeToLookAtObject = 0;
    if (!endFlyingDragons.empty()) endFlyingDragons.front()->setActive(true);
}

void Level501::processBirdsMoving() {
    const float step = Time::deltaTime;
    for (size_t i = 0; i < firstDragons.size(); ++i) {
        SceneObject& dragon = *firstDragons[i];
        dragon.setPosition(dragon.position() + dragon.forward() * step * speedOf(firstDragonsSpeed, i));
    }
    // The phoenixes are shown and hidden together, so the first stands for the flock.
    if (isActive(overheadPhoenix, 0)) {
        for (size_t i = 0; i < overheadPhoenix.size(); ++i) {
            SceneObject& phoenix = *overheadPhoenix[i];
            // Forward plus right is a diagonal about 1.41 long, so a speed of 1 covers about 1.41
            // units a second.
            phoenix.setPosition(phoenix.position() +
                                (phoenix.forward() + phoenix.right()) * speedOf(phoenixSpeed, i) * step);
        }
    }
    // These move even while hidden, so the second dragon has already flown some way when it is
    // shown.
    for (const Ref<SceneObject>& dragon : endFlyingDragons)
        dragon->setPosition(dragon->position() + dragon->forward() * step);
}

void Level501::processCameraLooking() {
    // Exactly -1 means no look; setting 0 starts one. An expired look falls through to the turn
    // home in the same update.
    if (timeToLookAtObject != -1) {
        timeToLookAtObject += Time::deltaTime;
        if (isActive(overheadPhoenix, 0)) {
            // The second phoenix is the one looked at. Without it the camera holds still, but the
            // look still lasts its 8 seconds.
            SceneObject* aim = overheadPhoenix.size() > 1 ? overheadPhoenix[1]->child(0) : nullptr;
            if (aim) lookAt(*aim);
            if (timeToLookAtObject > phoenixLook) timeToLookAtObject = -1;
        }
        for (const Ref<SceneObject>& dragon : endFlyingDragons) {
            if (!dragon->activeSelf()) continue;
            const SceneObject* sight = dragon->child(sightChild);
            if (SceneObject* aim = sight ? sight->child(0) : nullptr) lookAt(*aim);
            if (timeToLookAtObject > dragonLook) timeToLookAtObject = -1;
        }
        if (timeToLookAtObject != -1) return;
    }
    turnCameraTowards(originalCameraRotation);
    // Creatures are hidden only once the camera is within a degree of home, not when their look
    // expires.
    if (angleBetween(camera().rotation(), originalCameraRotation) >= backHome) return;
    if (isActive(overheadPhoenix, 0)) {
        for (const Ref<SceneObject>& phoenix : overheadPhoenix) phoenix->setActive(false);
    }
    for (size_t i = 0; i < endFlyingDragons.size(); ++i) {
        if (!endFlyingDragons[i]->activeSelf()) continue;
        endFlyingDragons[i]->setActive(false);
        if (i == 0 && endFlyingDragons.size() > 1) {
            endFlyingDragons[1]->setActive(true);
            timeToLookAtObject = 0;
            // Without this the loop would go on to the second dragon, find it active and hide it
            // in the same update.
            break;
        }
    }
}

void Level501::turnCameraTowards(Quat rotation) {
    // The step is capped by the frame time: at 0.02 seconds the camera turns by at most 1 degree.
    camera().setRotation(rotateTowards(camera().rotation(), rotation, cameraTurn * Time::deltaTime));
}

void Level501::lookAt(const SceneObject& target) {
    turnCameraTowards(lookRotation(target.position() - camera().position()));
}

void Level501::setText(const std::string& key) {
    if (text) text->text = Localization::lookupInDictionary(key);
}

// Takes direct children only. A missing group gives an empty list, over which the flock loops do
// nothing.
std::vector<Ref<SceneObject>> Level501::childrenOf(std::string_view name) {
    std::vector<Ref<SceneObject>> members;
    if (const SceneObject* group = cageGameObject->find(name)) {
        for (const auto& member : group->children()) members.emplace_back(member.get());
    }
    return members;
}

HX_LEVEL(Level501)

}  // namespace hx

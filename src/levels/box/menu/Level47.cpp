/*
 * Runs the box behind the menu from its puzzles to a finale with balloons. processEvent() stores
 * the event's type before processBox() goes through puzzles, stage, gems, crank and balloons in
 * turn. When all puzzles are solved and the shards are home, the handle parts play, and a crank
 * turned to its end starts the finale. From then on HandleCtrl is unusable, which both keeps the
 * finale from starting again and tells processBalloons() that it has begun.
 */
#include "boxgame/BoxCommon.h"
#include "boxgame/BoxStage.h"
#include "boxgame/HexcrateUtils.h"
#include "boxgame/PackData.h"
#include "engine/core/Time.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Group.h"
#include "game/Game.h"
#include "game/Services.h"
#include "levels/box/frame/BoxShell.h"
#include "levels/box/menu/MenuPuzzles.h"
#include "levels/box/menu/MenuStage.h"

namespace hx {

/// The box behind the menu. It moves the camera itself, and where another box would end its level it lets out balloons.
class Level47 : public LevelBase47, public MenuSecret {
public:
    static void init() {
        initBase();
        initLevel();
        // The new level is fully built before the assignment destroys an earlier one.
        level = std::make_unique<Level47>();
    }

    static void processEvent(InteractionEvent type) {
        currentEventType = type;
        MenuPuzzles::showCovers();
        level->processBox();
    }

    /// A box has no items.
    static void processItems() {}

    Level47();

private:
    static constexpr float secondsBetweenBalloons = 0.25f;
    /// The share of its rise from which a balloon can be popped.
    static constexpr float balloonInReach = 0.1f;
    static constexpr float popSeconds = 2;
    static constexpr float textFadeSpeed = 0.5f;

    void processBox();
    void processCrank(const BoxPuzzles& states);
    void startFinale();
    void processBalloons();
    static void pop(Element* balloon);
    static void fadeSecretText();

    static inline std::unique_ptr<Level47> level;

    const BoxShell shell = BoxShell::of<LevelBase47>();
    MenuStage stage;
    MenuPuzzles puzzles;
    // Set once the balloons are gone, so that the secret text is switched on a single time.
    bool balloonsDone = false;
};

Level47::Level47() {
    SSShowText = false;
    setHotspots(HandleCtrl, 2, {.snapSpeed = 1});
    for (Element* light : FrameLightList) light->animateMaterialTo = 1;
    for (Element* balloon : BaloonList) balloon->visible = false;
    Game::instance->sanityCounterCanvasGroup->object().setActive(false);
    HexcrateUtils::Init({camASide, camBSide, camCSide, camDSide}, Box, TableTop);
    Game::currentSetupState2 = SetupState::SetupDone;
    BSide->usable = CSide->usable = DSide->usable = false;
    Scenes::world().require("BoxMistParent")->setParent(Table->gameObject);
}

void Level47::processBox() {
    BoxPuzzles states = puzzles.process(stage.isCameraZoomed);
    stage.process();
    shell.processGems(states);
    processCrank(states);
    processBalloons();
    // The fade is timed by deltaTime, so running it on other events as well would make it faster.
    if (currentEventType == InteractionEvent::Update) fadeSecretText();
    // No puzzle ever counts as finished, or the box rules would take the camera and applaud.
    HexcrateUtils::Update(camOverview, Box, top, std::array{0, 0, 0}, std::array{10, 10, 10});
}

void Level47::processCrank(const BoxPuzzles& states) {
    const bool shardsHome = std::ranges::all_of(states, &PuzzleState::solved) &&
                            std::ranges::all_of(GemShardList, [](Element* shard) { return isAtEnd(shard); });
    // handle0 answers for the whole list: once it has left its start, the parts are not played
    // again.
    if (shardsHome && isAtStart(handle0)) {
        for (Element* part : handleList) play(part, {.speed = 2});
    }
    if (isAtEnd(handle0) && stage.isCameraZoomed) {
        if (Game::isArMode()) {
            rotate(HandleCtrl, box::camera().forward(), {.speed = -1});
        } else {
            rotateAbove(HandleCtrl, {.speed = -1});
        }
        HandleFill0R->current = HandleCtrl->current;
    }
    // Without the test of usable, a crank resting at its end would start the finale on each event.
    if (isAtEnd(HandleCtrl) && HandleCtrl->usable) startFinale();
}

void Level47::startFinale() {
    HandleCtrl->usable = false;
    HexcrateUtils::endingStarted = true;
    stage.watchOpening();
    setAnimationClip(top, box::clipCount(top) - 1);
    play(top, {.speed = 2, .delay = 0.5f});
    Game::setCameraRestrictions({.move = &HexcrateUtils::moveRestrictionNowhere, .noZoom = true, .noBack = true});
    BoxStage::tintMist(packData.front().mistWhispColor);
    box::playAnyOf(box::sounds().boxSuccess, MixerGroup::HX_SFX_BOX);

    float delay = 0;
    for (Element* balloon : BaloonList) {
        balloon->visible = true;
        play(balloon, {.speed = 0.8f, .delay = delay});
        // Balloons leave one after another: the fifth starts 4 * 0.25 = 1 second after the first.
        delay += secondsBetweenBalloons;
    }
    Audio::playSound(box::sounds().menuBalloonHandling, {.group = MixerGroup::HX_SFX_MENU_BALLON_HANDLING});
    Services::saveAchievement(Services::achievementFinishSuperSecret);
}

void Level47::processBalloons() {
    bool allGone = true;
    for (Element* balloon : BaloonList) {
        balloon->usable = balloon->current > balloonInReach;
        if (balloon->focused && balloon->visible) pop(balloon);
        // A balloon is gone when it has been popped or has risen to its end, so the text comes
        // even if the player pops none.
        allGone &= isAtEnd(balloon) || !balloon->visible;
    }
    // Before the finale the balloons are all hidden and would pass for gone; the unusable crank
    // tells the two cases apart.
    if (allGone && !balloonsDone && !HandleCtrl->usable) balloonsDone = SSShowText = true;
}

void Level47::pop(Element* balloon) {
    // Hiding the balloon marks it as gone for processBalloons() and keeps it from being popped
    // twice.
    balloon->focused = balloon->visible = false;
    SceneObject* burst = Scenes::instantiateTemplate("balloonPop");
    burst->setPosition(balloon->gameObject->position());
    burst->destroy(popSeconds);
    box::playAnyOf(box::sounds().balloonPop, MixerGroup::HX_SFX_BALLOON_POP);
}

void Level47::fadeSecretText() {
    ui::Group& text = *Game::instance->superSecretTextCanvasGroup;
    // At 0.5 per second, a full fade takes 2 seconds.
    text.alpha = moveTowards(text.alpha, SSShowText ? 1.0f : 0.0f, textFadeSpeed * Time::deltaTime);
    // The text takes input only at full alpha, and neither reacts nor blocks while it fades.
    text.interactable = text.blocks = text.alpha == 1;
}

HX_LEVEL(Level47)

}  // namespace hx

/*
 * Winds the crank and runs what follows when it reaches its stop. HandleUpdate turns the crank and
 * calls EndingPlay, which picks the usual ending or the epilogue. Both leave a start time in a
 * static, and CheckLoadNextLevelUpdate acts on it in later updates once enough time has passed. A
 * time of 0 means that nothing is pending, so the two Init methods must clear this state before a
 * level is played.
 */
#include "boxgame/BoxCommon.h"
#include "boxgame/BoxStage.h"
#include "boxgame/HexcrateUtils.h"
#include "boxgame/PackData.h"
#include "engine/core/Time.h"
#include "engine/scene/Collider.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "game/Services.h"

namespace hx {
namespace {

constexpr float crankColliderCenterX = -0.32f;
constexpr int crankTicks = 10;
/// Two players' cranks run a little apart, so the ending starts short of the stop.
constexpr float twoPlayerCrankSlack = 0.15f;

// In seconds.
constexpr float flightToOverview = 0.6f;
constexpr float turnToOverview = 0.5f;
constexpr float endingLength = 8;
constexpr float whineDelay = 2;
constexpr float fastSolve = 25;

/// The crank now stands out from the box, so the place where it is touched must too.
void addGripCollider(SceneObject& crank) {
    // Looked up before the new collider is added, so that the lookup can't find the grip itself.
    // Without a plate the grip keeps its fitted size, and just its centre moves along x.
    const Collider* plate = crank.get<Collider>();
    Collider* grip = Collider::addFitted(crank);
    if (plate) {
        grip->center = plate->center;
        grip->size = plate->size;
    }
    grip->center.x = crankColliderCenterX;
}

// True when this level is the campaign's single remaining 0. Replaying a finished level gives
// false even if one other is open, and a position outside the campaign is turned away before it is
// used as an index.
bool isLastUnfinishedLevel() {
    const int position = Game::currentSelectedLevel;
    const auto campaign = std::span(PlayerSave::current->levelsFinished).first(PlayerSave::getMaxLevelCount());
    return position >= 0 && position < std::ssize(campaign) && !campaign[position] &&
           std::ranges::count(campaign, 0) == 1;
}

void startEpilogue(Element* camOverview) {
    // From the next update on, this nonzero time makes CheckLoadNextLevelUpdate call
    // EpilogueUpdate. loadNextLevelTime stays 0, so the usual way out of the box doesn't run as
    // well.
    BoxEnding::lastLevelEndingTime = Time::now();
    Game::switchZoomCamera(camOverview, flightToOverview, turnToOverview);
    box::lockCamera();
    BoxShakes::EpilogueBoxShake();
}

void openBox(Element* camOverview, Element* top) {
    Game::switchZoomCamera(camOverview, flightToOverview, turnToOverview);
    LevelBase::setAnimationClip(top, box::clipCount(top) - 1);
    LevelBase::play(top, {.speed = 2, .delay = 0.5f});
    // Unlike box::lockCamera, this sets no move restriction.
    Game::setCameraRestrictions({.noZoom = true, .noBack = true});
    BoxEnding::loadNextLevelTime = Time::now();

    SceneObject* whisp = BoxStage::spawnAtBox("whisp");
    whisp->forEach<ParticleSystem>([](ParticleSystem& system) { system.object().setActive(true); });
    BoxStage::tintMist(packData[Game::packIndex].mistWhispColor);
    box::playAnyOf(box::sounds().boxSuccess, MixerGroup::HX_SFX_BOX);
}

void leaveOpenedBox() {
    const bool listed = Game::currentSelectedLevel != Game::UnlistedLevelIndex;
    // Cleared first, so that the box is left once and not again in the next update.
    BoxEnding::loadNextLevelTime = 0;
    BoxJigsaw::ShowJigsawCountOnEndPanel();
    LevelBase::finishLevel();
    // Starts the wait for the whine, which therefore comes about ten seconds after the ending
    // began: 8 until here and 2 more.
    BoxEnding::playWhineSoundTime = Time::now();

    // Each box of the campaign that is opened leaves a minute less for the next. A box that no pack lists keeps out
    // of it: its clown may never have been set up, and a timer of 0 would wrap round.
    if (listed && BoxClown::currentClownTimer > 1) {
        // A limit of 6 saves 5, and so on down to 1. At 1 nothing is written, so the limit never
        // falls below a minute this way.
        PlayerSave::current->clownTimer = BoxClown::currentClownTimer - 1;
        PlayerSave::flush();
    }
}

}  // namespace

void BoxEnding::HandleUpdate(Element* handle, Element* handleFill, Element* camOverview, Element* top, Element*) {
    if (BoxDebug::handleDebugFlag) return;

    // This method runs on every event, so the flag keeps it from adding a collider each time.
    // BoxFrame::Init clears it for the next box.
    if (!handleColliderAdded) {
        handleColliderAdded = true;
        addGripCollider(*handle->gameObject);
    }
    LevelBase::useVibration(handle, crankTicks);
    handle->vibrationHotspotOverride = crankTicks;

    if (box::standsOnRealTable()) {
        LevelBase::rotate(handle, box::camera().forward(), {.radius = 0.1f, .speed = -1});
    } else {
        LevelBase::rotateAbove(handle, {.speed = -1});
    }
    // The fill has no input of its own and copies the crank's position.
    handleFill->current = handle->current;

    if (LevelBase::isAtEnd(handle, box::isTwoPlayerLevel() ? twoPlayerCrankSlack : 0)) {
        EndingPlay(camOverview, top);
        handle->usable = false;
    }
}

void BoxEnding::EndingPlay(Element* camOverview, Element* top) {
    // The crank, the debug panel and a restart can all meet here; whichever sets the flag first
    // wins.
    if (endingStarted) return;
    endingStarted = true;
    Game::hideHud = true;

    if (isLastUnfinishedLevel()) {
        startEpilogue(camOverview);
    } else {
        openBox(camOverview, top);
    }

    if (Game::currentSelectedLevel != Game::TutorialLevelIndex) BoxSanity::SanityIncrease();
    box::stopSoundtrack();
    // Each level has an odd number of its own here: level 7 gives 7 * 2 + 1 = 15.
    BoxJigsaw::OnJigsawPickup(Game::currentSelectedLevel * 2 + 1, false);
    if (Time::sinceSceneLoad() < fastSolve) Services::saveAchievement(Services::achievementFinishInUnder25Seconds);
}

void BoxEnding::OnEndingFinished() {
    if (PlayerSave::allLevelsFinished() && PlayerSave::current->secretFinished) {
        Services::saveAchievement(Services::achievementFinishAllEndings);
    }
}

void BoxEnding::EndingInit() {
    endingStarted = false;
}

void BoxEnding::CheckLoadNextLevelInit() {
    loadNextLevelTime = playWhineSoundTime = lastLevelEndingTime = 0;
    lastLevelEndingPhase = 0;
}

void BoxEnding::CheckLoadNextLevelUpdate(Element* top) {
    if (lastLevelEndingTime != 0) EpilogueUpdate(top);

    // leaveOpenedBox sets this time further down, so the wait is first checked in the following
    // update.
    if (playWhineSoundTime != 0 && Time::now() - playWhineSoundTime > whineDelay) {
        playWhineSoundTime = 0;
        box::playAnyOf(box::sounds().horrorWhine, MixerGroup::HX_SFX_HORROR_WHINE);
    }
    if (loadNextLevelTime != 0 && Time::now() - loadNextLevelTime >= endingLength) leaveOpenedBox();
}

}  // namespace hx

/*
 * Puts a puzzle either in its own scenery or on a real table, and takes the player through placing
 * it there. syncArMode applies the saved mode to the scene; in AR it builds the stand and picks
 * the first setup state. stepArSetup then drives handleARStateMachine, which aims at a surface,
 * moves the stand, waits for a partner and finishes the setup. The placement lives in static
 * fields, so a later level can reuse it once cageFloorSet is true. changeStandHeight turns the
 * stored floor position and height into the places of box and stand, so the floor position has to
 * be written before it is called.
 */
#include "game/GameAr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Actions.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "framework/WalkthroughSystem.h"
#include "game/Game.h"
#include "network/NetClient.h"
#include "network/NetSerialized.h"
#include "network/TarnAR.h"

namespace hx {

HX_UI_OPERATIONS(Game, refreshAR);

namespace {

/// The templates of the marker that shows where the box will stand, and of the stand's parts.
constexpr std::string_view placeMarkerTemplate = "arPlaceMarker";
constexpr std::string_view standTopTemplate = "arStandTop";
constexpr std::string_view standMidTemplate = "arStandColumn";
constexpr std::string_view standBotTemplate = "arStandFoot";
constexpr std::string_view standShadowTemplate = "arStandShadow";

// Switches the object and its Light component together, since either one left off would keep the
// light dark. A null object is skipped, so a scene without this light needs no check by the
// caller.
void switchLight(SceneObject* object, bool on) {
    if (!object) return;
    object->setActive(on);
    if (auto* light = object->get<Light>()) light->setEnabled(on);
}

void setActive(SceneObject* object, bool active) {
    if (object) object->setActive(active);
}

// Clears the reference as well, so a second call does nothing and later null checks see that the
// part is gone.
void destroy(Ref<SceneObject>& object) {
    if (object) object->destroy();
    object = nullptr;
}

bool inTwoPlayerLevel() {
    return Game::isMultiplayerLevel(Game::currentSelectedLevel);
}

void send(NetPackageType type, std::optional<Bytes> data, bool reliable) {
    NetClient::sendPackage({type, std::move(data)}, reliable);
}

}  // namespace

bool GameAr::isNormalMode() {
    return PlayerSave::current->gameMode == GameMode::Normal;
}

bool GameAr::isArMode() {
    return PlayerSave::current->gameMode == GameMode::AR;
}

void GameAr::findArObjects() {
    const SceneObject& world = Scenes::world();
    normalLight = world.findDescendant("normalLight");
    arLight = world.findDescendant("arLight");
    placeCageScreenRefrence = world.findDescendant("PlaceCageScreen");
    arModeRefreshButton = world.findDescendant("RefreshButton");
    arModeParticles = Scenes::find("ParticlePrefab(Clone)");
    arModeDebugPlane = Scenes::find("debugPlanePrefab(Clone)");
    // The list is appended to, not rebuilt, and a name that the scene lacks may leave a null
    // entry, which chooseMode skips.
    for (const std::string& name : namesToDisableInAR) toDisableInAR.emplace_back(world.findDescendant(name));
    if (!ar::simulatedTable()) return;
    for (const std::string& name : namesToDisableOnTable) toDisableInAR.emplace_back(world.findDescendant(name));
}

// Works on the save itself through a reference. The two-player rule comes before the menu check,
// so choosing such a level from a menu already puts AR in the save.
void GameAr::chooseMode(int levelIndex) {
    GameMode& mode = PlayerSave::current->gameMode;
    if (Game::isMultiplayerLevel(levelIndex)) mode = GameMode::AR;
    if (Game::isMenuScene()) return;
    // The file may hold any byte, and in neither mode there would be no light and no way to zoom.
    if (!isNormalMode() && !isArMode()) {
        mode = GameMode::Normal;
        Log::warning("NO MODE SET IN PLAYER SAVE. SETTING TO Normal MODE.");
    }
    // Objects are only switched off here, never on, so in normal mode they keep the state the
    // scene gave them.
    for (SceneObject* object : toDisableInAR) {
        if (object && isArMode()) object->setActive(false);
    }
}

void GameAr::switchLights() {
    const bool inLevel = !Game::isMenuScene();
    switchLight(normalLight, inLevel && isNormalMode());
    switchLight(arLight, inLevel && isArMode());
}

// Scenery also stays in AR while a walkthrough plays. Sky and environment follow the same flag, so
// the room is never drawn against a plain colour.
void GameAr::showBackground() {
    const bool scenery = isNormalMode() || (isArMode() && WalkthroughSystem::isPlaying()) || Game::isMenuScene();
    Game::instance->sceneCamera->clear = scenery ? Camera::Clear::Skybox : Camera::Clear::SolidColor;
    if (currentEnvironment) currentEnvironment->setActive(scenery);
}

void GameAr::pauseEvent(bool paused) {
    if (!isArMode()) return;
    // The session's state has to be read before toggleAR switches it off. On resume the remembered
    // value is used, so a session that was not running before the pause is not started by it.
    if (paused) lastARState = TarnAR::session && TarnAR::session->enabled();
    TarnAR::toggleAR(!paused && lastARState, Game::instance ? Game::instance->sceneCamera.get() : nullptr);
}

void GameAr::syncArMode() {
    if (Game::isMenuScene()) return;
    Game& game = *Game::instance;
    const bool ar = isArMode();
    TarnAR::arMode = ar;
    RenderSettings::lighting.fog = !ar;
    if (!ar) {
        if (TarnAR::isSupported() && !Game::isFaceLevel(Game::currentSelectedLevel - 1)) TarnAR::Stop();
        destroyStand();
        // Undoes what a placement did to the box: without this it would keep its quarter size and
        // its place on the table.
        game.cage->setPosition(originalCagePosition);
        game.cage->setLocalScale(originalCageScale);
        setActive(placeCageScreenRefrence, false);
        game.arModeScreenRefrence->setActive(false);
        game.normalModeScreenRefrence->setActive(true);
        game.cage->setActive(true);
        return;
    }

    TarnAR::Init(*game.sceneCamera, inTwoPlayerLevel(), onReferencePointsChanged);
    // The device steps no nearer than keeps the whole box on the screen, under the buttons.
    ar::TrackedPoseDriver::keepInView = topOfPlacedBox;
    createStand();
    if (cageFloorSet) {
        // A kept placement skips the search. The height itself does not change; the call puts the
        // box and the newly created stand parts in place, which enterSetupDone does not do. It
        // therefore has to follow createStand.
        changeStandHeight(cageFloorHeight, true);
        currentSetupState2 = SetupState::SetupDone;
    } else {
        currentSetupState2 = SetupState::LookingForLocation;
    }
    game.cage->setLocalScale(Vec3(cageArScale));
    // The screen stays off in the scene file, so that no menu shows it; it hides itself once the box is placed.
    setActive(placeCageScreenRefrence, true);
    game.arModeScreenRefrence->setActive(true);
    game.normalModeScreenRefrence->setActive(false);
    setActive(arModeRefreshButton, !inTwoPlayerLevel() || NetSync::isPriviliged());
}

// Removes any earlier stand first, so applying the mode twice leaves no duplicates. The stand
// parts start hidden and showPlacement or the state machine reveals them. All four templates must
// exist, because the parts are used without a null check.
void GameAr::createStand() {
    destroyStand();
    cagePlaceMarker = Scenes::instantiateTemplate(placeMarkerTemplate);
    cageStandTop = Scenes::instantiateTemplate(standTopTemplate);
    cageStandMid = Scenes::instantiateTemplate(standMidTemplate);
    cageStandBot = Scenes::instantiateTemplate(standBotTemplate);
    cageStandShadow = Scenes::instantiateTemplate(standShadowTemplate);
    for (SceneObject* part : {cageStandTop.get(), cageStandMid.get(), cageStandBot.get(), cageStandShadow.get()}) {
        part->setActive(false);
    }
}

void GameAr::destroyStand() {
    for (Ref<SceneObject>* part : {&cagePlaceMarker, &cageStandTop, &cageStandMid, &cageStandBot, &cageStandShadow}) {
        destroy(*part);
    }
}

void GameAr::stepArSetup() {
    // The state is read once and that same value is remembered, even if the handler changes
    // currentSetupState2 meanwhile. When aimAtSurface moves LookingForLocation to PlacingCage, the
    // next step still sees the difference and reports PlacingCage as a transition. Storing the new
    // value instead would swallow the entry work of that state.
    const SetupState state = currentSetupState2;
    handleARStateMachine(state, state != oldSetupState ? state : SetupState::None);
    oldSetupState = state;
}

void GameAr::scaleTableTops() {
    // The table under the box stands along y here, so its top shrinks across x and z; its pedestal makes way for the
    // stand.
    for (SceneObject* holder : {cagePlaceMarker.get(), Game::instance->cage.get()}) {
        SceneObject* top = holder ? holder->find("TableTop") : nullptr;
        if (!top) continue;
        // With y and z swapped, the scale (0.7, 0.7, 1) becomes (0.7, 1, 0.7), so the thickness
        // along y is kept.
        top->setLocalScale({tableTopArScale.x, tableTopArScale.z, tableTopArScale.y});
        if (SceneObject* pedestal = top->find("TableLeg")) pedestal->setActive(false);
    }
}

void GameAr::showPlacement(bool box, bool stand, bool shadow, bool marker) {
    Game::instance->cage->setActive(box);
    for (SceneObject* part : {cageStandTop.get(), cageStandMid.get(), cageStandBot.get()}) setActive(part, stand);
    setActive(cageStandShadow, shadow);
    setActive(cagePlaceMarker, marker);
}

// Entry work runs once, on the transition, and the rest runs at every step in the state. A change
// of currentSetupState2 made here takes effect at the next step, since state was passed in by
// value.
void GameAr::handleARStateMachine(SetupState state, SetupState transition) {
    Game& game = *Game::instance;
    const bool twoPlayers = inTwoPlayerLevel();
    if (transition == SetupState::LookingForLocation) {
        scaleTableTops();
        showPlacement(false, false, false, false);
        changeStandHeight(0, true);
    }
    // With two players only the king aims; the partner's box gets its pose from the shared anchor.
    if ((state == SetupState::LookingForLocation || state == SetupState::PlacingCage) &&
        (!twoPlayers || NetClient::isKing)) {
        aimAtSurface();
    }
    if (transition == SetupState::MovingCage) {
        if (NetSync::isPriviliged()) {
            replaceCagePosition(cageFloorPosition, cageFloorRotation);
            anchorSentCount = 1;
        }
        game.cage->setActive(true);
        for (SceneObject* part : {cageStandTop.get(), cageStandMid.get(), cageStandBot.get()}) setActive(part, true);
        changeStandHeight(cageFloorHeight, true);
    }
    if (state == SetupState::WaitForOther) {
        // Both counts start the wait at zero or more, so equality alone is not enough: 0 == 0
        // would end it before an anchor was sent. One sent and one received ends it.
        if (anchorSentCount == TarnAR::anchorReceivedCount && anchorSentCount >= 1) {
            currentSetupState2 = SetupState::SetupDone;
        }
    } else if (state == SetupState::MovingCage && (!twoPlayers || NetSync::isPriviliged())) {
        moveStand();
    }
    if (transition == SetupState::SetupDone) enterSetupDone();
}

void GameAr::aimAtSurface() {
    Game& game = *Game::instance;
    Vec3 position = cageFloorPosition;
    Quat rotation = cageFloorRotation;
    // The ray goes through the middle of the screen. On a miss the method leaves everything as it
    // was, so the box rests at the last surface found. The pose is taken into local copies first,
    // so a failed cast cannot disturb the stored one.
    if (!TarnAR::RaycastScreenSpace(Screen::size() / 2.0f, position, rotation)) return;
    game.cage->setActive(true);
    setActive(cageStandShadow, true);
    currentSetupState2 = SetupState::PlacingCage;
    cageFloorPosition = position;
    cageFloorRotation = rotation;
    game.cage->setPosition(position);
    game.cage->setRotation(rotation);
    if (cageStandShadow) cageStandShadow->setPosition(position);
    if (cagePlaceMarker) {
        cagePlaceMarker->setPosition(position);
        cagePlaceMarker->setRotation(rotation);
    }
}

void GameAr::moveStand() {
    const std::span<const Touch> touches = Input::touches();
    // A resting finger counts too: its call to changeStandHeight finds the height unchanged and so
    // stops the looping drag sound.
    if (touches.size() == 1 && (touches[0].phase == TouchPhase::Moved || touches[0].phase == TouchPhase::Stationary)) {
        changeStandHeight(cageFloorHeight + LevelBase::changeRelative.y * cageArScale, false);
    }
    rateLimitHeight += Time::deltaTime;
    // The gathered time is reset to zero rather than reduced by the period. With frames of 0.02
    // seconds the sum reaches 0.06 at the third frame, so a height goes out every 0.06 seconds.
    // Sending is unreliable because the next height replaces a lost one.
    if (rateLimitHeight > standHeightPeriod && inTwoPlayerLevel()) {
        rateLimitHeight = 0;
        send(NetPackageType::StandHeight,
             SerializedNetStandHeight::write(NetStandHeight{cageFloorHeight, static_cast<float>(Time::now())}), false);
    }
}

void GameAr::enterSetupDone() {
    Game& game = *Game::instance;
    const bool twoPlayers = inTwoPlayerLevel();
    setActive(arModeRefreshButton, !twoPlayers);
    scaleTableTops();
    showPlacement(true, true, true, false);
    // Alone, the box turns its first side to where the player stood when it was first placed; two players keep the
    // turn of the shared anchor.
    if (!twoPlayers) {
        // The angle is measured from +z towards +x: a camera straight along +x of the box gives
        // atan2(1, 0), a turn of 90 degrees. The flag keeps this turn for later levels, until
        // refreshAR or forgetPlacement clears it.
        if (!cageLastRotationSet) {
            const Vec3 toCamera = game.sceneCamera->object().position() - game.cage->position();
            cageLastRotation = angleAxis(std::atan2(toCamera.x, toCamera.z), axis::up);
            cageLastRotationSet = true;
        }
        game.cage->setRotation(cageLastRotation);
    }
    game.sendEvent(InteractionEvent::ResetCage);
    // The sound loops and moveStand no longer runs in this state, so nothing else would end it.
    if (Audio::lib && Audio::lib->arCageDrag.clip && Audio::isSoundPlaying(arCageDragId)) {
        Audio::stopSound(arCageDragId);
        arCageDragId = Audio::INVALID_SOUND_ID;
    }
    TarnAR::StopTrackingPlanes();
    // The final height is sent reliably, because the partner may have missed the last of the
    // unreliable ones.
    if (NetSync::isPriviliged()) {
        send(NetPackageType::BeginPlaying, SerializedNetStandHeight::write(NetStandHeight{cageFloorHeight, 0}), true);
    }
    cageFloorSet = true;
}

void GameAr::changeStandHeight(float newHeight, bool silent) {
    Game* game = Game::instance;
    const float height = std::clamp(newHeight, lowestStand, highestStand);
    // Compared before the stored height is overwritten, and after clamping: at 1.5, a drag to 1.6
    // is clamped back to 1.5 and counts as unchanged, so the sound stops at the end of the range.
    const bool unchanged = LevelBase::closeEnough(height, cageFloorHeight, standSoundThreshold);
    cageFloorHeight = height;
    // Without a game the height is still stored, and there is nothing to move.
    if (!game) return;
    game->cage->setPosition(cageFloorPosition + Vec3(0, height, 0));

    if (!silent && Audio::lib && Audio::lib->arCageDrag.clip) {
        const bool playing = Audio::isSoundPlaying(arCageDragId);
        if (!unchanged && !playing) {
            arCageDragId = Audio::playSound(Audio::lib->arCageDrag, {.loop = true, .group = MixerGroup::SFX});
        } else if (unchanged && playing) {
            Audio::stopSound(arCageDragId);
            arCageDragId = Audio::INVALID_SOUND_ID;
        }
    }

    const Vec3 boxPosition = game->cage->position();
    for (SceneObject* onTop : {game->cageStandTop.get(), game->cagePlaceMarker.get()}) {
        if (onTop) onTop->setPosition(boxPosition);
    }
    for (SceneObject* below : {game->cageStandMid.get(), game->cageStandBot.get(), game->cageStandShadow.get()}) {
        if (below) below->setPosition(cageFloorPosition);
    }
    const float s = cageArScale;
    // The height is measured in box scales, and the parts grow with it. At height 0.5, r is 2: top
    // and foot are at their full 0.1875, and the column's y scale is 0.5, the height itself. At
    // height 0 top, column and foot vanish and the shadow is widest, at 0.49. The top is full from
    // height 0.05, the foot from 0.25, and the shadow is smallest from 0.01875.
    const float r = cageFloorHeight / s;
    if (game->cageStandTop) game->cageStandTop->setLocalScale(Vec3(s * clamp01(5 * r) * 0.75f));
    if (game->cageStandMid) game->cageStandMid->setLocalScale({0.75f * s, r * s, 0.75f * s});
    if (game->cageStandBot) game->cageStandBot->setLocalScale(Vec3(s * clamp01(r) * 0.75f));
    if (game->cageStandShadow) {
        game->cageStandShadow->setLocalScale(Vec3(s * lerp(2.8f, 1.48f, clamp01(r / 0.075f)) * 0.7f));
    }
}

void GameAr::refreshAR() {
    if (!isArMode()) return;
    setActive(placeCageScreenRefrence, true);
    currentSetupState2 = SetupState::LookingForLocation;
    cageFloorPosition = Vec3(0);
    cageFloorHeight = 0;
    // Clearing both flags makes the next level search again and lets the next finished placement
    // choose a new turn towards the camera.
    cageFloorSet = cageLastRotationSet = false;
}

std::optional<Vec3> GameAr::topOfPlacedBox() {
    if (!Game::instance || Game::isMenuScene() || !Game::instance->cage) return std::nullopt;
    SceneObject& cage = *Game::instance->cage;
    if (!cage.activeInHierarchy()) return std::nullopt;
    // Negative infinity marks that no active renderer was found; any real bound replaces it, even
    // one below zero.
    float top = -infinity;
    cage.visit([&top](SceneObject& object) {
        const MeshRenderer* renderer = object.get<MeshRenderer>();
        if (renderer && object.activeInHierarchy()) top = std::max(top, renderer->worldBounds().max.y);
    });
    if (top == -infinity) return std::nullopt;
    return Vec3(cage.position().x, top, cage.position().z);
}

void GameAr::replaceCagePosition(Vec3 position, Quat rotation) {
    cageFloorPosition = position;
    // Called for its effect on the places of box and stand: the height stays, but the new floor
    // position is read there. Rotation is not part of it and follows separately.
    changeStandHeight(cageFloorHeight, true);
    if (Game::instance) Game::instance->cage->setRotation(rotation);
    cageFloorRotation = rotation;
    send(NetPackageType::SimulatedAnchorSend, std::nullopt, true);
}

void GameAr::onReferencePointsChanged(const ar::Changes<ar::ReferencePoint>& changes) {
    Log::message("Updating Reference point! {} {} {}", changes.added.size(), changes.updated.size(),
                 changes.removed.size());
    if (inTwoPlayerLevel() && !changes.added.empty() && !NetClient::isKing) {
        // The partner answers with the net number of anchors: two added and one removed give 1.
        const int count = static_cast<int>(changes.added.size()) - static_cast<int>(changes.removed.size());
        send(NetPackageType::AnchorReceived, SerializedNetInt::write(NetInt{.number = count}), true);
    }
    // An added anchor goes before an updated one, and only the first of the list is followed. If
    // anchors were merely removed, the box stays where it is.
    const ar::ReferencePoint* followed = !changes.added.empty()     ? &changes.added.front()
                                         : !changes.updated.empty() ? &changes.updated.front()
                                                                    : nullptr;
    if (!followed) return;
    cageFloorPosition = followed->pose.position;
    changeStandHeight(cageFloorHeight, true);
    if (Game::instance) Game::instance->cage->setRotation(followed->pose.rotation);
    cageFloorRotation = followed->pose.rotation;
}

// These fields are static and outlive a Game object, so they need an explicit reset. Unlike
// refreshAR, this also clears the floor rotation and the remembered session state, and it works in
// either mode.
void GameAr::forgetPlacement() {
    currentSetupState2 = SetupState::LookingForLocation;
    cageFloorPosition = Vec3(0);
    cageFloorRotation = cageLastRotation = Quat();
    cageFloorHeight = 0;
    cageFloorSet = lastARState = cageLastRotationSet = false;
    arCageDragId = Audio::INVALID_SOUND_ID;
}

}  // namespace hx

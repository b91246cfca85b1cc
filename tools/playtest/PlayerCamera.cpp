#include "boxgame/BoxClown.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/PostProcessVolume.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/LevelBase.h"
#include "game/Game.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"

namespace hx {
namespace {

/// The camera counts as resting when it moves less than this in a step.
constexpr float restingTravel = 0.0006f;
constexpr float orbitTolerance = 0.08f;
/// Half the screen and a little less, so that a stroke from the middle stays on it.
constexpr float longestStroke = 0.45f;
constexpr int mostStrokes = 12;
/// A camera at rest this near a close-up's camera shows the close-up.
constexpr float closeUpGap = 0.05f;
/// The camera sets off within this many seconds of a tap that zooms.
constexpr float flightStart = 0.5f;
/// The flight that opens a level sets off within this many seconds, and may slow almost to a halt for a few steps.
constexpr float introStart = 4;
constexpr int introRest = 30;
/// Steps without a sign of trouble after which the game counts as going on.
constexpr int stepsToCalm = 12;
/// The box shakes or rises when its lid has left the place where it was last seen at rest by this much, or moves by
/// the other in a step.
constexpr float lidShift = 0.01f;
constexpr float lidStir = 0.0005f;

/// The whole picture is bent or squeezed, as it is while the camera reels.
bool pictureIsBent() {
    for (const Ref<PostProcessVolume>& volume : Game::instance->postProcessVolumes) {
        if (volume && volume->enabled() && volume->lensDistortion() && volume->lensDistortion()->intensity != 0)
            return true;
    }
    return RenderSettings::sceneRect != Vec4(0, 0, 1, 1);
}

bool isDrawn(std::string_view name) {
    const SceneObject* object = Scenes::world().findDescendant(name);
    return object && object->activeInHierarchy();
}

/// The clown is out of the box, or stands in its place.
bool clownIsOut() {
    return std::ranges::any_of(BoxClown::clownPrefabs,
                               [](std::string_view name) { return isDrawn(fmt::format("{}(Clone)", name)); });
}

/// Every lamp of the room is out. On a table the tent's lamps make way for the room round the table, which has its own.
bool roomIsDark() {
    if (Player::isOnTable()) return false;
    bool hasLamps = false;
    for (const std::string_view name :
         {"spotlightAndBeamLight", "volumetricLightFake", "normalLight", "sanityLights"}) {
        const SceneObject* lamp = Scenes::world().findDescendant(name);
        if (!lamp) continue;
        if (lamp->activeInHierarchy()) return false;
        hasLamps = true;
    }
    return hasLamps;
}

bool isWhispering() {
    return std::ranges::any_of(std::array{"sanityTextL1", "sanityTextL2", "sanityTextR1", "sanityTextR2"},
                               [](std::string_view name) {
                                   return sight::shownAlpha(name) > 0 && !sight::shownText(name).value_or("").empty();
                               });
}

bool isDirty() {
    return sight::findShown("sanityGrungeMask") != nullptr;
}

bool isInMenu() {
    return Scenes::activeName() == Game::MenuSceneName;
}

/// Where the camera stands on its orbit: on the cylinder round the box, or above it on the dome over the cage.
Polar orbitPlace(Vec3 camera) {
    const Polar flat = Game::cartesianToPolar(camera);
    return flat.height > Game::cameraHeightTopCageLimit ? Game::topCageToPolar(camera) : flat;
}

const Element* cameraOf(const Element* area) {
    const auto found = std::ranges::find(LevelBase::zoomAreas, area, [](const Element* each) { return each; });
    if (found == LevelBase::zoomAreas.end()) throw PlayFailure("it is not a zoom area");
    return LevelBase::zoomCameras[found - LevelBase::zoomAreas.begin()];
}

std::optional<Vec3> lidPlace() {
    const Element* lid = Part::find("top");
    return lid ? std::optional(lid->gameObject->position()) : std::nullopt;
}

}  // namespace

bool Player::isInCloseUp(const Element& area) const {
    const SceneObject& camera = Game::instance->sceneCamera->object();
    return distance(camera.position(), cameraOf(&area)->gameObject->position()) < closeUpGap;
}

void Player::waitForFlight(float setsOffWithin, int restingFor) {
    const SceneObject& camera = Game::instance->sceneCamera->object();
    const Vec3 start = camera.position();
    for (int steps = 0; steps < stepsIn(setsOffWithin) && distance(camera.position(), start) < restingTravel; ++steps)
        waitFrame();
    waitForCamera("the camera to rest", restingFor);
}

void Player::waitForCamera() {
    waitForCamera("the camera to rest", 3);
}

void Player::stayInView() {
    waitForCamera();
    closeUp_ = nullptr;
}

void Player::waitForCamera(std::string_view what, int restingFor) {
    const SceneObject& camera = Game::instance->sceneCamera->object();
    Vec3 last(infinity);
    int restingSteps = 0;
    waitUntil(what, [&] {
        const bool rests = distance(std::exchange(last, camera.position()), camera.position()) < restingTravel;
        restingSteps = rests ? restingSteps + 1 : 0;
        return restingSteps > restingFor;
    });
}

bool Player::isInterrupted(std::optional<Vec3> lidSeen, float lidTravel) const {
    if (isInMenu()) return false;
    const std::optional<Vec3> lid = lidPlace();
    const bool boxIsAstir = lid && lidSeen && distance(*lid, *lidSeen) > lidTravel;
    return clownIsOut() || roomIsDark() || isWhispering() || isDirty() || pictureIsBent() || boxIsAstir;
}

void Player::waitForIntro() {
    // A level opens as the curtain lifts, and a moment later the camera flies round the box. Until it has come to
    // rest, a tap does nothing.
    waitUntil("the curtain to lift", [] { return sight::shownAlpha("FadeScreen/background") == 0; });
    waitForFlight(introStart, introRest);
}

void Player::waitUntilFree() {
    if (isFingerDown()) return;
    if (!hasLookedAround_ && !isInMenu()) waitForIntro();
    if (isInterrupted(lidAtRest_, lidShift)) {
        // Lamps flicker back for a moment before they go out again.
        int calmSteps = 0;
        std::optional<Vec3> lid = lidPlace();
        waitUntil("the game to go on", [&] {
            calmSteps = isInterrupted(std::exchange(lid, lidPlace()), lidStir) ? 0 : calmSteps + 1;
            return calmSteps > stepsToCalm || isDirty();
        });
        if (isDirty()) wipeDirt();
        waitForCamera();
    }
    lidAtRest_ = lidPlace();
    // Whatever took the camera from the close-up back to the whole box, the player goes back to it.
    if (closeUp_ && !isInCloseUp(*closeUp_) && !sight::findShown("UnzoomButton")) {
        waitForCamera();
        if (!isInCloseUp(*closeUp_)) zoomTo(closeUp_->name);
    }
    if (!std::exchange(hasLookedAround_, true)) look("overview");
}

Vec2 Player::aimWhenFree(const Element& element) {
    try {
        return sight::aimAt(element);
    } catch (const PlayFailure&) {
        const SceneObject& camera = Game::instance->sceneCamera->object();
        const Vec3 before = camera.position();
        waitFrame();
        if (!isInterrupted(lidAtRest_, lidShift) && distance(camera.position(), before) < restingTravel) throw;
        waitForCamera();
        waitUntilFree();
        return sight::aimAt(element);
    }
}

void Player::wipeDirt() {
    constexpr float strokeGap = 0.2f;
    pause();
    std::vector<Vec2> zigzag;
    const Vec2 margin = Screen::size() * 0.08f;
    for (float y = margin.y; y < Screen::size().y; y += strokeGap * Screen::size().x) {
        const bool leftFirst = zigzag.size() % 4 == 0;
        for (const bool left : {leftFirst, !leftFirst})
            zigzag.emplace_back(left ? margin.x : Screen::size().x - margin.x, y);
    }
    zigzag.insert(zigzag.begin(), sight::freePixel());
    draw(zigzag, 4);
    waitUntil("the dirt to go", [] { return !isDirty(); });
}

void Player::pressBackKey() {
    closeUp_ = nullptr;
    Finger::pressBackKey();
}

void Player::backOut() {
    closeUp_ = nullptr;
    waitUntilFree();
    waitForCamera();
    if (sight::findShown("UnzoomButton")) pressBackKey();
    waitForCamera();
}

void Player::orbitTo(float angle, std::optional<float> height) {
    step("orbit", [&] {
        backOut();
        for (int strokes = 0;; ++strokes) {
            waitUntilFree();
            waitForCamera();
            const Polar place = orbitPlace(Game::instance->sceneCamera->object().position());
            const float turn = radians(deltaAngle(degrees(place.angle), degrees(angle)));
            const float climb = height ? *height - place.height : 0;
            if (std::abs(turn) < orbitTolerance && std::abs(climb) < orbitTolerance) break;
            if (strokes == mostStrokes) throw PlayFailure("the camera does not follow");
            const Vec2 stroke(turn / Game::cameraAngleDragSpeed, -climb / Game::cameraHeightDragSpeed);
            fingerDown(sight::freePixel());
            fingerGlide(fingerPosition() + glm::clamp(stroke, -longestStroke, longestStroke) * Screen::columnSize(),
                        0.3f);
            fingerUp();
        }
        waitForCamera();
    });
}

void Player::orbitToward(Part area) {
    step(fmt::format("orbit toward {}", area.name()), [&] {
        const Polar place = Game::topCageToPolar(cameraOf(area.get())->gameObject->position());
        orbitTo(place.angle,
                place.height > Game::cameraHeightClamp ? std::optional(Game::cameraHeightClamp) : std::nullopt);
    });
}

void Player::zoomTo(Part area) {
    step(fmt::format("zoom to {}", area.name()), [&] {
        const Element* camera = cameraOf(area.get());
        closeUp_ = nullptr;
        // The clown can cut in at any moment, so the way is tried more than once.
        for (int attempts = 0; !isInCloseUp(*area.get()); ++attempts) {
            if (attempts == 3) throw PlayFailure("a tap on it does not zoom");
            waitUntilFree();
            waitForCamera();
            if (sight::touchablePixels(*area.get(), 1).empty()) {
                const Polar place = Game::topCageToPolar(camera->gameObject->position());
                orbitTo(place.angle,
                        place.height > Game::cameraHeightClamp ? std::optional(Game::cameraHeightClamp) : std::nullopt);
            }
            waitUntilFree();
            tapAt(sight::aimAt(*area.get()));
            waitForFlight(flightStart, 3);
        }
        closeUp_ = area.get();
        waitForCamera();
        waitUntilFree();
        if (observer.onCloseUp) observer.onCloseUp(*camera);
    });
}

}  // namespace hx

#include "levels/box/tutorial/TutorialHud.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/LevelBase.h"
#include "framework/Localization.h"
#include "game/FadeScreen.h"
#include "game/Game.h"

namespace hx {
namespace {

constexpr std::string_view missingText = "%%";
constexpr float textFadeSpeed = 2;
constexpr float pulseSpeed = 1.5f;
constexpr float strokeSeconds = 1.5f;
/// The trail's dots are this far apart in time, and it is as long as all of them.
constexpr float trailGapSeconds = 0.07f;
/// A jump this long, in shares of the screen's height, is a new stroke, not a move.
constexpr float trailBreak = 0.15f;
/// Dots nearer the fingertip than this, in shares of the screen's height, hide under the finger.
constexpr float trailClearance = 0.02f;
/// The lane's picture is drawn leftwards: the ring where the finger goes down and the arrow's tip, in shares of its
/// width from its left edge. The tip stands a little past the stroke's end.
constexpr float laneRing = 462.0f / 512;
constexpr float laneTip = 26.0f / 512;
constexpr float laneOvershoot = 0.08f;
/// Seen from above the middle, a station further round than this from the device is turned away from it.
constexpr float wayRoundDegrees = 50;
/// How far round from the device the way round's map draws the glowing side before it turns the cage.
constexpr float wayRoundDrawnDegrees = 120;
/// The way round's arrows, whose tips stop every this many degrees round from the device, from two steps to six.
constexpr float wayRoundArrowStep = 30;
constexpr std::array<std::string_view, 5> wayRoundArrows{"hud/wayRound60", "hud/wayRound90", "hud/wayRound120",
                                                         "hud/wayRound150", "hud/wayRound180"};

/// In shares of the screen.
struct Stroke {
    Vec2 from, to;
};

/// Left, right, up and down.
constexpr std::array<Stroke, 4> strokes{{
    {{0.75f, 0.25f}, {0.25f, 0.25f}},
    {{0.25f, 0.25f}, {0.75f, 0.25f}},
    {{0.5f, 0.4f}, {0.5f, 0.6f}},
    {{0.5f, 0.6f}, {0.5f, 0.4f}},
}};

/// A point as `Game::worldToPixels` gives it: in front of the camera and on the screen.
bool isInPicture(Vec3 seen) {
    return seen.z > 0 && seen.x >= 0 && seen.y >= 0 && seen.x <= Screen::size().x && seen.y <= Screen::size().y;
}

bool isCovered() {
    return Game::isAnyMenuOpen() || Game::instance->fadeScreenRefrence->state != FadeState::Idle;
}

/// The finger fades in and out at the two ends of its gesture.
void placeFinger(Vec2 pixel, float progress) {
    ui::Image& finger = *Game::instance->tutorialDrag;
    finger.color.a = std::min(2 * std::sin(pi * progress), 1.0f);
    finger.rect().setScreenPosition(pixel);
}

}  // namespace

void TutorialHud::setTutorialText(std::string_view key) {
    nextTutorialText = Localization::lookupInDictionary(key);
    showTutorialText = nextTutorialText != missingText;
    if (showTutorialText) tutorialTextDirty = true;
}

void TutorialHud::showRotateCamGhost(Swipe direction) {
    if (std::exchange(rotateCamGhostDirection, direction) != direction) rotateCamGhostTimer = 0;
}

void TutorialHud::setFingerGhostItemPlace(Element* item, Element* place) {
    itemPlaceGhostItem = item;
    itemPlaceGhostPlace = place;
    itemPlaceGhostTimer = 0;
    carryWaits = false;
}

void TutorialHud::showWayRound(Element* station, Element* middle, WayRound way) {
    wayRoundStation = station;
    wayRoundMiddle = middle;
    wayRound = way;
}

void TutorialHud::showBackButtonHint() {
    backButtonHintTimer = 0;
    backButtonHintIsShown = true;
}

void TutorialHud::process() {
    processTutorialText();
    processBackButtonHint();
    processFingerGhostOnElement();
    processFingerGhostItemPlace();
    processRotateCamGhost();
    updateFingerGhostVisibility();
    processSwipeLane();
    processTrail();
    processWayRound();
}

void TutorialHud::processTutorialText() {
    ui::Text& text = *Game::instance->tutorialText;
    ui::Image& card = *Game::instance->tutorialTextBackground;
    const bool covered = isCovered();
    text.object().setActive(!covered);
    card.object().setActive(!covered);
    if (covered) return;

    const float target = showTutorialText && !tutorialTextDirty ? 1 : 0;
    if (tutorialTextAlpha == 0 && std::exchange(tutorialTextDirty, false)) text.text = nextTutorialText;
    tutorialTextAlpha = moveTowards(tutorialTextAlpha, target, textFadeSpeed * Time::deltaTime);
    text.color.a = card.color.a = tutorialTextAlpha;
}

void TutorialHud::processBackButtonHint() {
    ui::Image& highlight = *Game::instance->unzoomButtonHighlight;
    const bool shown = backButtonHintIsShown && !isCovered();
    highlight.object().setActive(shown);
    if (!shown) return;

    backButtonHintTimer += Time::deltaTime;
    const float pulse = std::abs(std::sin(pulseSpeed * backButtonHintTimer));
    highlight.color.a = lerp(0.3f, 1.0f, pulse);
    highlight.object().setLocalScale(Vec3(lerp(0.7f, 0.95f, pulse)));
}

void TutorialHud::processFingerGhostOnElement() const {
    if (!ghostFollowElement) return;
    const Vec2 pixel = followAt.value_or(Vec2(Game::worldToPixels(ghostFollowElement->gameObject->position())));
    placeFinger(pixel, ghostFollowElement->current);
}

void TutorialHud::processFingerGhostItemPlace() {
    if (LevelBase::currentEventType != InteractionEvent::Update) return;
    itemPlaceGhostTimer += Time::deltaTime / strokeSeconds;
    if (itemPlaceGhostTimer >= 1) itemPlaceGhostTimer -= 1;
    if (!itemPlaceGhostItem || !itemPlaceGhostPlace) return;
    // The held item rides in front of the camera, over its slot of the inventory.
    const Vec2 from(Game::worldToPixels(itemPlaceGhostItem->gameObject->position()));
    const Vec3 seen = Game::worldToPixels(itemPlaceGhostPlace->gameObject->position());
    carryWaits = carryIntoView && !isInPicture(seen);
    // Once the place comes into the picture, the stroke starts from the item.
    if (carryWaits) {
        itemPlaceGhostTimer = 0;
        return;
    }
    const Vec2 to(seen);
    placeFinger(glm::mix(from, to, itemPlaceGhostTimer), itemPlaceGhostTimer);
}

void TutorialHud::processRotateCamGhost() {
    if (LevelBase::currentEventType != InteractionEvent::Update || rotateCamGhostDirection == Swipe::None) return;
    rotateCamGhostTimer += Time::deltaTime / strokeSeconds;
    if (rotateCamGhostTimer > 1) rotateCamGhostTimer -= 1;
    const Stroke& stroke = strokes[static_cast<int>(rotateCamGhostDirection) - 1];
    placeFinger(glm::mix(stroke.from, stroke.to, rotateCamGhostTimer) * Screen::size(), rotateCamGhostTimer);
}

void TutorialHud::updateFingerGhostVisibility() const {
    const bool carries = itemPlaceGhostItem && itemPlaceGhostPlace && !carryWaits;
    const bool hasGesture = ghostFollowElement || carries || rotateCamGhostDirection != Swipe::None;
    Game::instance->tutorialDrag->object().setActive(hasGesture && !fingerSuspended && !isCovered());
}

void TutorialHud::processSwipeLane() const {
    ui::Image& lane = *Game::instance->tutorialSwipeLane;
    const bool shown =
        swipeLane && rotateCamGhostDirection != Swipe::None && Game::instance->tutorialDrag->object().activeSelf();
    lane.object().setActive(shown);
    if (!shown) return;
    const Stroke& stroke = strokes[static_cast<int>(rotateCamGhostDirection) - 1];
    const Vec2 from = stroke.from * Screen::size(), to = stroke.to * Screen::size();
    const Vec2 way = normalize(to - from);
    // Measured upright and unscaled, then turned so that its leftward arrow points the stroke's way.
    lane.rect().setAngle(0);
    lane.object().setLocalScale(Vec3(1));
    const float drawnWidth = ui::screenArea(&lane.object()).size().x;
    const float width = distance(from, to) * (1 + laneOvershoot) / (laneRing - laneTip);
    lane.object().setLocalScale(Vec3(width / drawnWidth));
    lane.rect().setAngle(glm::degrees(std::atan2(-way.y, -way.x)));
    lane.rect().setScreenPosition(from + way * (laneRing - 0.5f) * width);
    lane.color.a = 1;
}

void TutorialHud::processTrail() {
    const ui::Image& finger = *Game::instance->tutorialDrag;
    const std::vector<Ref<ui::Image>>& dots = Game::instance->tutorialTrail;
    const float height = Screen::size().y;
    const bool shown = finger.object().activeSelf();
    if (!shown) trail.clear();
    if (shown && LevelBase::currentEventType == InteractionEvent::Update) {
        const TrailPoint tip{Time::now(), finger.rect().screenPosition(), finger.color.a};
        if (!trail.empty() && glm::distance(trail.back().pixel, tip.pixel) > trailBreak * height) trail.clear();
        trail.push_back(tip);
        const float oldest = tip.time - trailGapSeconds * static_cast<float>(dots.size() + 1);
        while (trail.size() > 1 && trail[1].time <= oldest) trail.pop_front();
    }
    if (dots.empty()) return;
    dots.front()->object().parent()->setActive(shown && !trail.empty());
    if (!shown || trail.empty()) return;

    const TrailPoint& tip = trail.back();
    auto sample = trail.rbegin();
    for (size_t k = 0; k < dots.size(); ++k) {
        ui::Image& dot = *dots[k];
        const float when = tip.time - trailGapSeconds * static_cast<float>(k + 1);
        while (sample != trail.rend() && sample->time > when) ++sample;
        const bool reached =
            sample != trail.rend() && glm::distance(sample->pixel, tip.pixel) > trailClearance * height;
        dot.object().setActive(reached);
        if (!reached) continue;
        const float share = static_cast<float>(k) / static_cast<float>(dots.size());
        dot.rect().setScreenPosition(sample->pixel);
        dot.color.a = std::min(sample->alpha, tip.alpha) * lerp(0.95f, 0.2f, share);
        dot.object().setLocalScale(Vec3(lerp(1.0f, 0.45f, share)));
    }
}

namespace {

/// The picture of the sign at the foot of the screen (`up`) or of the map's cage, with the spell's sign or the door's
/// lock on the station's side where the way asks for one.
std::string_view markedMap(bool up, const TutorialHud::WayRound& way) {
    if (way.sign) return up ? "hud/wayUpSign" : "hud/wayRoundCageSign";
    if (way.lock) return up ? "hud/wayUpLock" : "hud/wayRoundCageLock";
    return up ? "hud/wayUp" : "hud/wayRoundCage";
}

}  // namespace

void TutorialHud::processWayRound() {
    ui::Image& arrow = *Game::instance->tutorialWayRound;
    ui::Image& wayUp = *Game::instance->tutorialWayUp;
    if (!wayRoundStation || !wayRoundMiddle || isCovered()) {
        arrow.object().setActive(false);
        wayUp.object().setActive(false);
        return;
    }
    const SceneObject& device = Game::instance->sceneCamera->object();
    const Vec3 middle = wayRoundMiddle->gameObject->position();
    const auto flat = [](Vec3 v) { return Vec3(v.x, 0, v.z); };
    const Vec3 toDevice = flat(device.position() - middle);
    const Vec3 toStation = flat(wayRoundStation->gameObject->position() - middle);
    const bool inView = isInPicture(Game::worldToPixels(wayRoundStation->gameObject->position()));
    const bool turnedAway = length(toDevice) > 0 && length(toStation) > 0 &&
                            (dot(normalize(toDevice), normalize(toStation)) < std::cos(glm::radians(wayRoundDegrees)) ||
                             (wayRound.untilInView && !inView));
    arrow.object().setActive(turnedAway);
    wayUp.object().setActive(wayRound.walkUp && !turnedAway);
    if (LevelBase::currentEventType == InteractionEvent::Update) wayRoundTimer += Time::deltaTime;
    const Vec2 screen = Screen::size();
    const float nudge = 0.02f * screen.x * std::sin(pulseSpeed * 2 * wayRoundTimer);
    if (!turnedAway) {
        // It bobs up the screen, towards the station.
        wayUp.setPicture(markedMap(true, wayRound));
        wayUp.rect().setScreenPosition({screen.x * 0.5f, screen.y * 0.18f + std::abs(nudge)});
        wayUp.color.a = 1;
        return;
    }

    const float side = dot(toStation, device.right()) >= 0 ? 1.0f : -1.0f;
    arrow.rect().setScreenPosition({screen.x * (0.5f + side * 0.36f) + side * nudge, screen.y * 0.5f});
    arrow.object().setLocalScale(Vec3(side, 1, 1));
    arrow.color.a = 1;
    // The map's cage turns so that its glowing side stands as far round from the device as the station does; the
    // mirrored map turns it the other way for a station on the left.
    const float stationDegrees =
        glm::degrees(std::acos(std::clamp(dot(normalize(toDevice), normalize(toStation)), -1.0f, 1.0f)));
    ui::Image& cage = *arrow.object().require<ui::Image>("Cage");
    cage.object().setLocalRotation(euler(0, 0, stationDegrees - wayRoundDrawnDegrees));
    cage.setPicture(markedMap(false, wayRound));
    // The arrow whose tip stops nearest the glowing side, within half a step of its middle and so on that side.
    const long step = std::clamp(std::lround(stationDegrees / wayRoundArrowStep), 2L, 6L);
    arrow.setPicture(wayRoundArrows.at(static_cast<size_t>(step - 2)));
}

}  // namespace hx

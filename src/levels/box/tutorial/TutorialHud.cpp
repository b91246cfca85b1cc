#include "levels/box/tutorial/TutorialHud.h"

#include <utility>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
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
    placeFinger(Vec2(Game::worldToPixels(ghostFollowElement->gameObject->position())), ghostFollowElement->current);
}

void TutorialHud::processFingerGhostItemPlace() {
    if (LevelBase::currentEventType != InteractionEvent::Update) return;
    itemPlaceGhostTimer += Time::deltaTime / strokeSeconds;
    if (itemPlaceGhostTimer >= 1) itemPlaceGhostTimer -= 1;
    if (!itemPlaceGhostItem || !itemPlaceGhostPlace) return;
    // The held item rides in front of the camera, over its slot of the inventory.
    const Vec2 from(Game::worldToPixels(itemPlaceGhostItem->gameObject->position()));
    const Vec2 to(Game::worldToPixels(itemPlaceGhostPlace->gameObject->position()));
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
    const bool carries = itemPlaceGhostItem && itemPlaceGhostPlace;
    const bool hasGesture = ghostFollowElement || carries || rotateCamGhostDirection != Swipe::None;
    Game::instance->tutorialDrag->object().setActive(hasGesture && !fingerSuspended && !isCovered());
}

}  // namespace hx

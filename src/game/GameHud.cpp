/*
 * Binds the parts of the HUD to objects on the canvas, then keeps banners, counters and screens in
 * step with the game. findHud has to run first, because the counters and screen switches work
 * through the references it stores. Banners wait in one static queue, and each call of moveBanners
 * advances the front one by a step, from rising through staying to sinking and removal. Counter
 * texts are rewritten only when their number differs from the one last written.
 */
#include "game/GameHud.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"

namespace hx {

namespace {

constexpr int PIECES_PER_LEVEL = 2;
constexpr int INGREDIENTS = 5;

// A banner's height in canvas units. Each motion is cut short once it has passed its mark.
constexpr float BANNER_SHOWN = 20;
constexpr float BANNER_RISEN = 19;
constexpr float BANNER_HIDDEN = -100;
constexpr float BANNER_SUNK = -50;
constexpr float RISE_TIME = 1;
constexpr float SINK_TIME = 3;

// Level n owns the entries from 2n on, so position 3 reads entries 6 and 7. The range test comes
// first because subspan does not check its bounds; a position outside the levels counts as 0
// pieces.
int collectedPieces(int position) {
    if (position < 0 || position >= PlayerSave::getMaxLevelCount()) return 0;
    const auto pieces =
        std::span(PlayerSave::current->jigsawCollected).subspan(position * PIECES_PER_LEVEL, PIECES_PER_LEVEL);
    return static_cast<int>(std::ranges::count(pieces, 1));
}

int collectedIngredients() {
    return static_cast<int>(
        std::ranges::count(std::span(PlayerSave::current->secretIngredientsCollected).first(INGREDIENTS), 1));
}

// A count of 2 out of 5 gives "2/5 " followed by the phrase found under the key. The banner needs
// a child called Text.
void writeBanner(const ui::Rect& banner, int count, int total, std::string_view key) {
    banner.object().require<ui::Text>("Text")->text =
        fmt::format("{}/{} {}", count, total, Localization::lookupInDictionary(key));
}

// The tween is killed before the height is set, or it would go on moving the banner away from its
// mark.
void settle(ui::Rect* banner, float height) {
    Tween::kill(banner);
    banner->anchoredPosition.y = height;
}

}  // namespace

GameHud::NotificationData::NotificationData(ui::Rect* element, float stayDelay, bool isGem)
    : element(element), stayDelay(stayDelay), isGem(isGem) {
    // Only the head of the queue can be moving.
    if (notifications.empty() || notifications.front().element != element || !Tween::isRunning(element)) return;
    // The moving banner jumps to the end of its present motion, and its flags stay as they are.
    // The next moveBanners then finds 20 and starts the stay, or finds -100 and removes the entry.
    settle(element, notifications.front().goingUp ? BANNER_SHOWN : BANNER_HIDDEN);
}

void GameHud::findHud(SceneObject& canvas) {
    normalModeScreenRefrence = canvas.require("NormalModeScreen");
    arModeScreenRefrence = canvas.require("ArModeScreen");
    notificationGems = canvas.require<ui::Rect>("NotificationGems");
    notificationNote = canvas.require<ui::Rect>("NotificationNote");
    notificationIngredients = canvas.require<ui::Rect>("NotificationIngredients");
    canvas.forEach<ui::Text>([this](ui::Text& text) {
        // Entries are appended, not replaced, so a second call on the same object would list each
        // text twice.
        if (text.object().name == "GemsText") gemsText.emplace_back(&text);
    });
    gem2D = canvas.require<ui::Image>("Gem2D");
    // Sought below the normal screen, which must therefore have been found already.
    helpButton = normalModeScreenRefrence->require<ui::Rect>("HelpButton");
    faceNotVisible = canvas.require<ui::Group>("FaceNotVisible");
    faceNotVisibleBorders = canvas.require<ui::Group>("FaceNotVisible/Borders");

    jigsawCounterCanvasGroup = canvas.require<ui::Group>("JigsawCounter");
    jigsawCounterText = canvas.require<ui::Text>("JigsawCounter/Text");
    sanityCounterCanvasGroup = canvas.require<ui::Group>("SanityCounter");
    clownJumpTextCanvasGroup = canvas.require<ui::Group>("ClownJumpText");
    sanityEffectsParent = canvas.require("SanityEffects");
    superSecretTextCanvasGroup = canvas.require<ui::Group>("SuperSecretText");

    tutorialText = canvas.require<ui::Text>("TutorialText");
    tutorialTextBackground = canvas.require<ui::Image>("TutorialTextBackground");
    tutorialDrag = canvas.require<ui::Image>("TutorialDrag");
    tutorialWayRound = canvas.require<ui::Image>("TutorialWayRound");
    tutorialWayUp = canvas.require<ui::Image>("TutorialWayUp");
    tutorialSteps = canvas.require("TutorialSteps");
    tutorialSwipeLane = canvas.require<ui::Image>("TutorialSwipeLane");
    canvas.require("TutorialTrail")->forEach<ui::Image>([this](ui::Image& dot) { tutorialTrail.emplace_back(&dot); });
    unzoomButtonHighlight = canvas.require<ui::Image>("UnzoomButtonHighlight");
    endFlyFade = canvas.require<ui::Group>("EndFlyFade");
    endFlyText = canvas.require<ui::Group>("EndFlyText");
}

void GameHud::moveBanners() {
    if (notifications.empty()) return;
    NotificationData& banner = notifications.front();
    // Read once, before a tween starts or the banner settles, so the tests below judge the height
    // that the last step left.
    const float height = banner.element->anchoredPosition.y;
    if (banner.goingUp) {
        // The exchange lets the tween start just once in each phase.
        if (!std::exchange(banner.setTween, true)) ui::moveY(banner.element, BANNER_SHOWN, RISE_TIME);
        if (height < BANNER_RISEN) return;
        // Clearing setTween lets the sinking phase start a tween of its own.
        banner.goingUp = banner.setTween = false;
        settle(banner.element, BANNER_SHOWN);
        return;
    }

    // The stay is counted only after the rise is over. It keeps falling below zero during the
    // sinking, so the test below stays passed.
    banner.stayDelay -= Time::deltaTime;
    if (banner.stayDelay > 0) return;
    if (!std::exchange(banner.setTween, true)) ui::moveY(banner.element, BANNER_HIDDEN, SINK_TIME);
    // From 20 down to -100 are 120 units; the motion is cut after 70 of them, and the banner jumps
    // the rest.
    if (height > BANNER_SUNK) return;
    settle(banner.element, BANNER_HIDDEN);
    // This ends the life of the reference above, so nothing may use it afterwards. The next banner
    // starts with the next call.
    notifications.erase(notifications.begin());
}

void GameHud::updateCounters() {
    // Stores the new number and tells whether it differs from the old. The shown numbers start at
    // -1, so even a count of 0 is written on the first call; a second 0 is not.
    const auto changes = [](int& shown, int now) { return std::exchange(shown, now) != now; };
    if (changes(shownPieces, collectedPieces(Game::currentSelectedLevel))) {
        for (ui::Text* text : gemsText) text->text = fmt::format("{}/{}", shownPieces, PIECES_PER_LEVEL);
    }
    if (changes(shownGems, Game::instance->collectedGems())) {
        writeBanner(*notificationGems, shownGems, Game::GEMS_PER_LEVEL, "gemsFound");
    }
    if (changes(shownIngredients, collectedIngredients())) {
        writeBanner(*notificationIngredients, shownIngredients, INGREDIENTS, "ingredientsFound");
    }
}

void GameHud::showHud(bool shown) {
    // These two go off whichever way the HUD is switched; showing them is left to others.
    sanityCounterCanvasGroup->object().setActive(false);
    clownJumpTextCanvasGroup->object().setActive(false);
    jigsawCounterCanvasGroup->object().setActive(shown);
    sanityEffectsParent->setActive(shown);
    // The menu's box never stands on the table, whatever the saved mode.
    const bool onTable = Game::isArMode() && !Game::isMenuScene();
    // With AR mode saved, the menu scene gets the normal screen and a level gets the AR screen.
    arModeScreenRefrence->setActive(shown && onTable);
    normalModeScreenRefrence->setActive(shown && (Game::isNormalMode() || Game::isMenuScene()));
}

}  // namespace hx

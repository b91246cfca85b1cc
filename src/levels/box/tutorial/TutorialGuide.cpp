// The lessons of the tutorial. An `offer` starts one; an `await` keeps its hints going and is true when it is learnt.
#include "levels/box/tutorial/TutorialGuide.h"

#include "boxgame/BoxShakes.h"
#include "engine/core/Time.h"
#include "game/Game.h"
#include "levels/box/tutorial/Ghost.h"

namespace hx {
namespace {

using Swipe = TutorialHud::Swipe;

constexpr float leverGhostSpeed = 2;
constexpr float warningSeconds = 5;
/// The tile with which each of the other two changes places.
constexpr int partner = 2;

void offerTile(int tile) {
    LevelBase56::t02_TileList[tile]->usable = true;
    ghost::start(LevelBase56::GhostTileList[tile]);
}

void withdrawTile(int tile) {
    Mechanic::lock(LevelBase56::t02_TileList[tile]);
    ghost::drop(LevelBase56::GhostTileList[tile]);
}

}  // namespace

// Keeps a reference, so the puzzles must outlive the guide; Level56 declares them before it. The
// ghosts are synced here so that their alpha fits their clips before the first event.
TutorialGuide::TutorialGuide(const TutorialPuzzles& led) : puzzles(led) {
    if (Game::isNormalMode()) Game::setCameraRestrictions({.move = &zoomRestriction});
    for (const Element* each : ghosts) ghost::syncElementAlphaWithAnimation(each);
}

void TutorialGuide::process() {
    if (Game::isNormalMode()) {
        processNormalModeTutorial();
    } else {
        processArModeTutorial();
    }
    // This follows the course, so that a clip reset or restarted in this call shows its new alpha
    // at once.
    for (const Element* each : ghosts) ghost::syncElementAlphaWithAnimation(each);
    hud.process();
}

// The key is kept as a view, so its characters must outlive the lesson, as those of a literal do.
// While the player is out of the close-up it is only stored, and followCloseUp() shows it on
// return.
void TutorialGuide::say(std::string_view key) {
    lessonText = key;
    if (!hasLeftLesson) hud.setTutorialText(key);
}

bool TutorialGuide::offerLever() {
    t01_Lever0->usable = true;
    ghost::start(GhostLever, leverGhostSpeed);
    say("tutorialDrag");
    return true;
}

bool TutorialGuide::awaitLever() {
    if (t01_Lever0->focused) {
        reset(GhostLever);
    } else {
        ghost::loop(GhostLever, leverGhostSpeed);
    }
    if (!animateToEnd(t01_Lever0, 0.5f, {.speed = 5, .ignoreFocused = true})) return false;
    GhostLever->visible = false;
    say("tutorialButton");
    ghost::start(GhostBox);
    return true;
}

bool TutorialGuide::awaitButton() {
    ghost::loop(GhostBox);
    // Leaving its start is enough; the button need not go all the way.
    if (isAtStart(t01_Button0)) return false;
    GhostBox->visible = false;
    return true;
}

bool TutorialGuide::startWarning() {
    say("TutorialSanity1");
    BoxShakes::RandomShakePlay(Box, top);
    textFadeTimer = Time::now();
    return true;
}

bool TutorialGuide::awaitWarning() const {
    BoxShakes::RandomShakePlay(Box, top);
    return Time::now() - textFadeTimer > warningSeconds;
}

bool TutorialGuide::offerTiles() {
    offerTile(0);
    say("TutorialTapToSwap");
    return true;
}

// Takes any pick for that of the offered tile, so it relies on the other tiles being locked.
bool TutorialGuide::awaitPick(int tile) const {
    ghost::loop(GhostTileList[tile]);
    if (!puzzles.tiles.picked()) return false;
    withdrawTile(tile);
    offerTile(partner);
    return true;
}

// A pick ends either because the exchange has begun or because it was dropped, and isSwapping()
// tells which. The phase is the caller's own counter, and the one before it must be awaitPick()
// for the same tile: in the room, tile 1 goes from 12 back to 11.
bool TutorialGuide::awaitExchange(int tile, int& phase) const {
    ghost::loop(GhostTileList[partner]);
    if (puzzles.tiles.picked()) return false;
    withdrawTile(partner);
    if (puzzles.tiles.isSwapping()) return true;

    // Leaving the side has dropped the pick, and the partner alone could never be exchanged.
    offerTile(tile);
    --phase;
    return false;
}

bool TutorialGuide::awaitTilesAtRest() const {
    if (puzzles.tiles.isSwapping()) return false;
    offerTile(1);
    return true;
}

bool TutorialGuide::offerToken() {
    say("TutorialSwipeObject");
    hud.showRotateCamGhost(Swipe::Up);
    return true;
}

bool TutorialGuide::awaitToken() {
    constexpr std::array nextSwipe{Swipe::Up, Swipe::Right, Swipe::Down, Swipe::Right, Swipe::None};
    // t03Loc is an index here and must stay within 0 to 4; at 2 the finger strokes down. Passing
    // the same direction on later calls does not restart the stroke.
    if (puzzles.t03Loc > 0) hud.showRotateCamGhost(nextSwipe[puzzles.t03Loc]);
    return puzzles.t03Loc == TutorialPuzzles::lastStop;
}

bool TutorialGuide::offerCrank() {
    say("TutorialRotateLever");
    play(empRo0);
    // The finger takes its alpha from this value: at 0.5 it is min(2 * sin(pi / 2), 1) = 1, fully
    // opaque, while 0 or 1 would make it vanish.
    empRo1->current = 0.5f;
    hud.setGhostFollowElement(empRo1);
    return true;
}

bool TutorialGuide::awaitCrank() {
    if (hasEnded(empRo0)) play(empRo0, {.start = 0});
    if (!isAtEnd(HandleCtrl)) return false;
    withdrawCrankHint();
    hud.hideTutorialText();
    return true;
}

void TutorialGuide::withdrawCrankHint() {
    ghost::cancel(empRo0);
    hud.setGhostFollowElement(nullptr);
}

}  // namespace hx

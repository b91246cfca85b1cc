// The tutorial with the game's own camera, which may only turn to the next side and only zoom into that.
#include <utility>

#include "game/Game.h"
#include "levels/box/tutorial/Ghost.h"
#include "levels/box/tutorial/TutorialGuide.h"

namespace hx {

// The close-up is checked first, because say() in the step that follows shows its text only while
// hasLeftLesson is false.
void TutorialGuide::processNormalModeTutorial() {
    followCloseUp();
    if (stepInRoom()) ++tutorialPhase;
}

// The right side of each && runs once, in the call in which the left side first holds: it returns
// true and so ends the phase. After a dropped pick, awaitExchange() lowers the phase itself and
// returns false, so 9 goes back to 8 and 12 to 11.
bool TutorialGuide::stepInRoom() {
    switch (tutorialPhase) {
        case 0: return Game::cameraInIntroModeTimer <= 0 && callTo(leverSide);
        case 1: return hasZoomedTo(leverSide) && offerLever();
        case 2: return awaitLever();
        case 3: return awaitButton() && askToStepBack();
        case 4: return !Game::cameraZoomed && askToTurn(moveToT02Restriction);

        case 5: return Game::isRestrictedCameraSnapped() && callTo(tileSide);
        case 6: return hasZoomedTo(tileSide) && startWarning();
        case 7: return awaitWarning() && offerTiles();
        case 8: return awaitPick(0);
        case 9: return awaitExchange(0, tutorialPhase);
        case 10: return awaitTilesAtRest();
        case 11: return awaitPick(1);
        case 12: return awaitExchange(1, tutorialPhase) && askToStepBack();
        case 13: return !Game::cameraZoomed && askToTurn(moveToT03Restriction);

        case 14: return Game::isRestrictedCameraSnapped() && callTo(tokenSide);
        case 15: return hasZoomedTo(tokenSide) && offerToken();
        case 16: return awaitToken() && askToStepBack();
        case 17: return !Game::cameraZoomed && askToTurn(moveToHandleRestriction);

        case 18: return Game::isRestrictedCameraSnapped() && callTo(crankSide);
        case 19: return hasZoomedTo(crankSide) && offerCrank();
        default:
            // This last phase never ends, so it runs on each call. Once the crank is at its end,
            // followCloseUp() returns early, and a player who wound it from outside the close-up
            // still has the side's mark and the suspended finger to be cleared.
            if (isAtEnd(HandleCtrl)) endLesson();
            awaitCrank();
            return false;
    }
}

bool TutorialGuide::callTo(const Side& side) {
    Game::setCameraRestrictions({.move = &zoomRestriction, .zoomArea = side.area});
    say("tutorialMoveCloser");
    hud.showRotateCamGhost(TutorialHud::Swipe::None);
    ghost::start(side.mark);
    return true;
}

bool TutorialGuide::hasZoomedTo(const Side& side) {
    ghost::loop(side.mark);
    if (!Game::cameraZoomed) return false;
    Game::setCameraRestrictions({.move = &zoomRestriction, .zoomArea = side.area, .noBack = true});
    ghost::fade(side.mark);
    // The pointer stays valid because the sides are members of the guide.
    lessonSide = &side;
    return true;
}

bool TutorialGuide::askToStepBack() {
    // This has to come before say(), which holds a text back while hasLeftLesson is set.
    endLesson();
    Game::setCameraRestrictions({.move = &zoomRestriction, .noZoom = true});
    say("tutorialBack");
    hud.showBackButtonHint();
    return true;
}

bool TutorialGuide::askToTurn(MoveRestriction& turn) {
    Game::setCameraRestrictions({.move = &turn, .noZoom = true});
    say("tutorialSwipe");
    hud.showRotateCamGhost(TutorialHud::Swipe::Right);
    hud.hideBackButtonHint();
    return true;
}

// A lesson hides the back button, but the back key and a pinch still leave it. The player is then called in again.
void TutorialGuide::followCloseUp() {
    if (!lessonSide || isAtEnd(HandleCtrl)) return;
    if (Game::cameraZoomed) {
        // The flag is cleared before say(), which would otherwise only store the text again.
        if (!std::exchange(hasLeftLesson, false)) return;
        hasZoomedTo(*lessonSide);
        say(lessonText);
    } else if (std::exchange(hasLeftLesson, true)) {
        ghost::loop(lessonSide->mark);
    } else {
        // The text goes to the hud directly, because say() would overwrite lessonText, which is
        // needed on the way back.
        hud.setTutorialText("tutorialMoveCloser");
        ghost::start(lessonSide->mark);
    }
    hud.fingerSuspended = hasLeftLesson;
}

void TutorialGuide::endLesson() {
    // hasLeftLesson is set only while lessonSide is, so the pointer is not null here. A second
    // call changes nothing.
    if (std::exchange(hasLeftLesson, false)) ghost::fade(lessonSide->mark);
    hud.fingerSuspended = false;
    lessonSide = nullptr;
}

}  // namespace hx

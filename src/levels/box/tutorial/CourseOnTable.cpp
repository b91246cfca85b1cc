// The tutorial on a real table. The player walks from side to side, and is called back on straying from one.
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "levels/box/tutorial/Ghost.h"
#include "levels/box/tutorial/TutorialGuide.h"

namespace hx {
namespace {

// From the device to a side's camera. The gap keeps an unsteady hand from going to and fro.
constexpr float arrivedWithin = 0.35f;
// At 0.38 a player walking up has not arrived yet, while one already there has not left. Were this
// the smaller of the two, a device between them would be let in and sent back on alternate calls.
constexpr float leftBeyond = 0.4f;

}  // namespace

void TutorialGuide::processArModeTutorial() {
    if (stepOnTable()) ++tutorialPhaseAR;
}

bool TutorialGuide::stepOnTable() {
    switch (tutorialPhaseAR) {
        case 0: return Game::currentSetupState2 == SetupState::SetupDone && walkTo(leverSide);
        case 1: return hasWalkedTo(leverSide) && offerLever();
        case 2:
            if (!stepBackIfAwayFrom(leverSide)) return awaitLever();
            // Phase 1 makes the lever usable again through offerLever() once the player is back.
            t01_Lever0->usable = false;
            ghost::cancel(GhostLever);
            return false;
        case 3: return awaitButton() && walkTo(tileSide);

        case 4: return hasWalkedTo(tileSide) && startWarning();
        // The warning runs out wherever the player stands, so the side has to be reached again
        // before the tiles are offered.
        case 5: return awaitWarning() && walkTo(tileSide);
        case 6: return hasWalkedTo(tileSide) && offerTiles();
        case 7:
            if (!stepBackIfAwayFrom(tileSide)) return awaitPick(0);
            t02_Tile0->usable = false;
            ghost::cancel(GhostTile0);
            return false;
        case 8: return awaitExchange(0, tutorialPhaseAR);
        case 9: return awaitTilesAtRest();
        case 10: return awaitPick(1);
        case 11: return awaitExchange(1, tutorialPhaseAR) && walkTo(tokenSide);

        case 12: return hasWalkedTo(tokenSide) && offerToken();
        case 13:
            if (!stepBackIfAwayFrom(tokenSide)) return awaitToken() && walkTo(crankSide);
            hud.showRotateCamGhost(TutorialHud::Swipe::None);
            return false;

        case 14:
            // This phase does its own counting. Arrival turns 14 into 15; a finished crank adds 2,
            // which gives 16, or 17 if both happen in one call, and either lands in the default
            // case. isAtEnd() is asked before awaitCrank(), which would otherwise keep replaying
            // the crank's hint for a player who is still far away.
            if (hasWalkedTo(crankSide) && offerCrank()) ++tutorialPhaseAR;
            // The crank can also be wound from afar.
            if (isAtEnd(HandleCtrl) && awaitCrank()) tutorialPhaseAR += 2;
            return false;
        case 15:
            if (!stepBackIfAwayFrom(crankSide)) return awaitCrank();
            withdrawCrankHint();
            return false;
        default: return false;
    }
}

bool TutorialGuide::walkTo(const Side& side) {
    say("tutorialMoveToBoxAR");
    ghost::start(side.mark);
    return true;
}

bool TutorialGuide::hasWalkedTo(const Side& side) {
    ghost::loop(side.mark);
    if (!isCamNearElement(side.camera, arrivedWithin)) return false;
    ghost::fade(side.mark);
    return true;
}

// May only be called in the phase right after the one that awaits hasWalkedTo() for the same side,
// as 7 follows 6. The caller must then return false, or the increment in processArModeTutorial()
// would cancel the step back.
bool TutorialGuide::stepBackIfAwayFrom(const Side& side) {
    if (isCamNearElement(side.camera, leftBeyond)) return false;
    --tutorialPhaseAR;
    return walkTo(side);
}

bool TutorialGuide::isCamNearElement(const Element* element, float reach) {
    return distance(element->gameObject->position(), Game::instance->sceneCamera->object().position()) < reach;
}

}  // namespace hx

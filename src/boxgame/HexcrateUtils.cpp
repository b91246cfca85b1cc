/*
 * Puts starting values back into static members inherited from several base classes, among them
 * the swipe flags.
 */
#include "boxgame/HexcrateUtils.h"

namespace hx {

void HexcrateUtils::forget() {
    initDone = false;
    puzzleFinished = {};
    swipeUp = swipeDown = swipeLeft = swipeRight = false;
    inputPos = {0, 0};
    handsIntroDone = false;
    endingStarted = false;
    // An event that ends with its scene does not reach its own line that clears this.
    sanityEventPlaying = false;
    clownPlayTime = 0;
    handleDebugFlag = false;
}

}  // namespace hx

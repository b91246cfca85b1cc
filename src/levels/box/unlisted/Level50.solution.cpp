#include "playtest/Solution.h"

HX_SOLUTION(Level50) {
    // Side A points round to the crank on side B, which comes out once it is looked at.
    player.waitUntilFree();
    player.look("front");
    player.zoomTo("BSide");
    player.waitUntil("the crank to come out", [&] { return player.see("handle0").pose >= 1; });
    player.look("crank");
    player.turnTo("HandleCtrl", 1);
    player.watchEnding();
}

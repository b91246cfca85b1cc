#include "playtest/Solution.h"

HX_SOLUTION(Level33) {
    // Side C: each crank once round, to the star at its end. Side A points to them: ★ on side B, ☾ on side D.
    player.zoomTo("CSide");
    player.look("rule");
    player.zoomTo("BSide");
    player.turnTo("handle", 1);
    player.zoomTo("DSide");
    player.turnTo("handle2", 1);
    player.look("ending");
    player.waitUntil("the curtain to fall", [&] { return player.isShown("FadeScreen/background"); });
}

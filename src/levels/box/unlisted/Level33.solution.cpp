#include "playtest/Solution.h"

HX_SOLUTION(Level33) {
    // Written out: each crank goes once round, to the star at its end: the box's own rule, which hides no answer.
    // Side C: each crank once round, to the star at its end. Side A points to them: ★ on side B, ☾ on side D.
    player.zoomTo("CSide");
    player.look("rule");
    for (const auto& [side, crank] : {std::pair{"BSide", "handle"}, std::pair{"DSide", "handle2"}}) {
        player.zoomTo(side);
        player.look(crank);
        player.turnTo(crank, 1);
    }
    player.watchEnding();
}

#include "playtest/Solution.h"

HX_SOLUTION(Level34) {
    // Beside each crank the count at which to let it go; its lamp lights once it has been. ★ counts up anticlockwise,
    // as its counter shows once it is turned.
    for (const auto& [side, crank, hint] : {std::array<std::string_view, 3>{"BSide", "handle", "HintB"},
                                            std::array<std::string_view, 3>{"DSide", "handle2", "HintD"}}) {
        player.zoomTo(side);
        player.look(crank);
        player.turnBy(crank, player.drawn(hint, "count").at(0).number());
    }
    player.watchEnding();
}

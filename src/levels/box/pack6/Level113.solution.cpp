#include "playtest/Solution.h"

HX_SOLUTION(Level113) {
    player.puzzle(0, [&] { player.fail("not yet"); });
    player.openBox();
}

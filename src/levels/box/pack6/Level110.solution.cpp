#include "playtest/Solution.h"

HX_SOLUTION(Level110) {
    player.puzzle(0, [&] {});
    player.puzzle(1, [&] {});
    player.puzzle(2, [&] {});
    player.openBox();
}

#include "playtest/Solution.h"

HX_SOLUTION(Level2000) {
    player.step("press both buttons", [&] {
        // The sign between them: both in, and the box opens. There is no close-up, so they are pressed from afar.
        player.waitUntilFree();
        player.tap("ButtonLeft");
        player.look("one in");
        player.tap("ButtonRight");
        player.waitUntil("the lid to lift", [&] { return player.see("top").pose > 0; });
    });
    player.watchEnding();
}

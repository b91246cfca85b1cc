#include "LevelBase68.h"
#include "playtest/Solution.h"

HX_SOLUTION(Level68) {
    player.puzzle(0, [&] {
        player.zoomTo("ASide");
        player.tapEach("p17Button", LevelBase68::p17Correct);
    });
    player.puzzle(1, [&] {
        player.zoomTo("DSide");
        // The gauge leaks whenever the player is kept away, so it can take more than the four turns about.
        const Part gauge("p32GaugeMeter");
        for (int round = 0; round < 12 && gauge->current < 1; ++round) {
            const Part valve("p32Valve", round % 2);
            player.grab(valve);
            player.circle(valve, 2, 2);
            player.release();
        }
    });
    player.puzzle(2, [&] {
        player.zoomTo("CSide");
        player.swipe("RD");
        player.look("stuck");
        player.swipe("LL");
    });
    player.openBox();
}

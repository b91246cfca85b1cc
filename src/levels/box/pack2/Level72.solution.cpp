#include "playtest/Solution.h"

HX_SOLUTION(Level72) {
    player.puzzle(0, [&] {
        for (const char* tumble : {"RRDU", "RDRDUD", "RDD", "DUD"}) {
            player.swipe(tumble);
            player.wait(0.5f);
        }
    });
    player.puzzle(1, [&] {
        for (const char* lever : {"p35Lever1", "p35Lever2", "p35Lever0"}) player.slide(lever, 1);
    });
    player.puzzle(2, [&] { player.swipe("RLDDRUURDD"); });
    player.openBox();
}

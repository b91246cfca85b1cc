#include "LevelBase67.h"
#include "boxgame/BoxSides.h"
#include "playtest/Solution.h"

HX_SOLUTION(Level67) {
    player.puzzle(0, [&] {
        player.zoomTo("ASide");
        const std::array<Part, 3> lastLanterns{"p23Led2", "p23Led4", "p23Led7"};
        // A string that went out again while the player was kept away takes another round.
        for (int visit = 0; visit < 9 && !BoxSides::puzzleFinished[0]; ++visit) {
            const Part last = lastLanterns[visit % 3];
            if (last->current == 1) continue;
            player.slide("p23Lever0", static_cast<float>(visit % 3 + 1) / 3);
            player.waitUntil("the string to fill", [&] { return last->current == 1; });
        }
    });
    player.puzzle(1, [&] {
        player.zoomTo("DSide");
        player.swipe("DRDRUDLURDLDLUD");
    });
    player.puzzle(2, [&] {
        player.zoomTo("CSide");
        player.hold("p60RndButton0", 5);
        player.tapEach("p60Button", LevelBase67::p60Correct);
    });
    player.openBox();
}

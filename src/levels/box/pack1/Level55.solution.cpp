#include "LevelBase55Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase55Parts;

HX_SOLUTION(Level55) {
    player.puzzle(0, [&] {
        // Written out.
        for (const int button : {1, 0, 0, 1, 0, 1, 1}) {
            player.waitUntilStill("p_121_Finish0");
            player.tap({"p121_Button", button});
        }
    });
    player.puzzle(1, [&] {
        // Written out.
        player.tapEach({"p14Button00", "p14Button10", "p14Button11", "p14Button13"});
    });
    player.puzzle(2, [&] {
        // The left button picks the next dial, the right one turns it; each star must come up under the frame's.
        player.standDialsUp(Box::p63_Button0, Box::p63_Button1, Box::p63_DialList, Box::p63_RotatorList);
    });
    player.openBox();
}

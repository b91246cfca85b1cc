#include <algorithm>
#include <array>

#include "LevelBase67Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase67Parts;

HX_SOLUTION(Level67) {
    player.puzzle(0, [&] {
        const std::array<Part, 3> lastLanterns{"p23Led2", "p23Led4", "p23Led7"};
        const auto allLit = [&] {
            return std::ranges::all_of(lastLanterns, [&](const Part& last) { return player.see(last).pose == 1; });
        };
        // A string that went out again while the player was kept away takes another round.
        for (int visit = 0; visit < 9 && !allLit(); ++visit) {
            const Part last = lastLanterns[visit % 3];
            if (player.see(last).pose == 1) continue;
            player.slide("p23Lever0", static_cast<float>(visit % 3 + 1) / 3);
            player.waitUntil("the string to fill", [&] { return player.see(last).pose == 1; });
        }
    });
    player.puzzle(1, [&] {
        // Every cell is to be lit by sliding over it; a slide stops only at a wall or the edge.
        player.lightBySlides(Box::p76, Box::p76_PlayerLocList, Box::p76_Player);
    });
    player.puzzle(2, [&] {
        // While the button is held the beam goes round once, and each numbered lamp flashes or stays dark. The sun
        // answers a flash, the moon a dark lamp.
        player.answerBeacon("p60RndButton0", "p60DialRotator", Box::p60LedList, "p60Button1", "p60Button0");
    });
    player.openBox();
}

#include <string>
#include <vector>

#include "LevelBase77Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase77Parts;

HX_SOLUTION(Level77) {
    player.puzzle(0, [&] {
        // Each lever goes to its badge 1; then the master carries all three up to their badges 2, which stand the
        // same number of stops higher.
        std::vector<float> first, second;
        for (const std::string_view marker : Box::p70_MarkerList) {
            const std::vector<Drawn> marks = player.drawn(marker, "mark");
            first.push_back(marks.at(0).number());
            second.push_back(marks.at(1).number());
        }
        for (size_t lever = 0; lever < first.size(); ++lever) player.slide(Box::p70_LeverList[lever], first[lever]);
        player.waitUntil("the first lamp", [&] { return player.see("p70_Led0").pose > 0.9f; });
        player.look("first");
        player.slide("p70_Lever3", second[0] - first[0]);
    });
    player.puzzle(1, [&] {
        // The timer keeps the bulbs lit for as long again as it was held: long enough for nine taps.
        player.hold("p68_RndButton0", 6);
        player.look("open");
        for (const std::string_view button : Box::p68_ButtonList) player.tapQuickly(button);
    });
    player.puzzle(2, [&] {
        // Found by trying: a right card shows its tick and stays up; a wrong one shows its cross, and then all turn
        // back but card 0, so the cards found so far are turned up again before the next try.
        player.findTurnOrder(Box::p99TileList, Box::p99TileSList, Box::p99TileXList);
    });
    player.openBox();
}

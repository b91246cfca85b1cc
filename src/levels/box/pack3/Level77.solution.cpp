#include <algorithm>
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
        const auto shows = [&](std::string_view face) { return player.see(face).shown; };
        std::vector<int> order;
        bool turnedBack = false;
        while (order.size() + 1 < Box::p99TileList.size()) {
            bool found = false;
            for (int card = 1; card < std::ssize(Box::p99TileList) && !found; ++card) {
                if (std::ranges::find(order, card) != order.end()) continue;
                if (turnedBack) {
                    for (const int known : order) player.tap(Box::p99TileList[known]);
                    turnedBack = false;
                }
                player.tap(Box::p99TileList[card]);
                player.waitUntilStill(Box::p99TileList[card]);
                found = shows(Box::p99TileSList[card]) && !shows(Box::p99TileXList[card]);
                if (found) {
                    order.push_back(card);
                    continue;
                }
                player.look("cross");
                player.waitUntil("the cards to turn back",
                                 [&] { return player.see(Box::p99TileList[card]).pose > 0.99f; });
                turnedBack = true;
            }
            if (!found) player.fail("no card is next");
        }
    });
    player.openBox();
}

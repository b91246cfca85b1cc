#include <algorithm>
#include <vector>

#include "LevelBase65Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase65Parts;

HX_SOLUTION(Level65) {
    player.puzzle(0, [&] {
        // Each round one button glows: every other one is pressed once. Once the last round is done, none glows.
        const auto glowing = [&]() -> int {
            for (size_t k = 0; k < Box::p22RndButtonList.size(); ++k) {
                if (player.see(Box::p22RndButtonList[k]).pose < 0.01f &&
                    player.see(Box::p22RndBLightList[k]).pose > 0.99f)
                    return static_cast<int>(k);
            }
            return -1;
        };
        for (int round = 0; round < 12; ++round) {
            int lit = -1, looks = 0;
            player.waitUntil("a button to glow", [&] { return (lit = glowing()) >= 0 || ++looks > 90; });
            if (lit < 0) return;
            player.look("phase");
            for (size_t k = 0; k < Box::p22RndButtonList.size(); ++k) {
                if (static_cast<int>(k) != lit) player.tap(Box::p22RndButtonList[k]);
            }
        }
        player.fail("the buttons keep glowing");
    });
    player.puzzle(1, [&] {
        // The crystal ball shows the omens on which the lever is to be let go, in any order; the omens stand above the
        // slot's stops, from its left end.
        const float slot = player.see(Box::p31Frame).pixel.y;
        std::vector<Drawn> stops;
        for (const Drawn& omen : player.drawnLeftToRight(Box::p31Frame, "symbol")) {
            if (omen.pixel.y > slot) stops.push_back(omen);
        }
        if (stops.size() < 2) player.fail("the slot shows no omens over its stops");
        bool any = false;
        for (const Drawn& wanted : player.drawn(Box::p57Hint0, "symbol")) {
            const auto stop = std::ranges::find(stops, wanted.value, &Drawn::value);
            if (stop == stops.end()) continue;
            player.slide(Box::p31Lever0,
                         static_cast<float>(stop - stops.begin()) / static_cast<float>(stops.size() - 1));
            player.wait(0.4f);
            any = true;
        }
        if (!any) player.fail("the crystal ball shows no omen of the slot");
    });
    player.puzzle(2, [&] {
        // The crown is to be drawn in one stroke.
        player.strokeThrough(Box::p153ButtonList, Box::p153PathList);
    });
    player.openBox();
}

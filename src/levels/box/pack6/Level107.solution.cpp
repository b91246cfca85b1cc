#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "LevelBase107Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase107Parts;

HX_SOLUTION(Level107) {
    player.puzzle(0, [&] {
        // Past the chasers to the star: each cell shows after which steps they stand on it.
        player.outrunChasers(Box::p148, Box::p148_PlayerLocList, Box::p148_Player, Box::p148_KillerList);
    });
    player.puzzle(1, [&] {
        // Up the gauge, the sign of the button that raises each fifth of the bar, from the bottom: each is held until
        // the bar has risen by its fifth.
        std::vector<std::string> buttonSigns;
        for (const std::string_view button : Box::p158_ButtonList) {
            for (const auto& sign : player.drawn(button, "symbol")) buttonSigns.push_back(sign.value);
        }
        std::vector<hx::play::Drawn> signs;
        for (const auto& sign : player.drawn("p158", "symbol")) {
            if (sign.on == "p158" && std::ranges::find(buttonSigns, sign.value) != buttonSigns.end())
                signs.push_back(sign);
        }
        std::ranges::sort(signs, [](const auto& a, const auto& b) { return a.pixel.y < b.pixel.y; });
        for (size_t step = 0; step < signs.size(); ++step) {
            const std::string_view button = player.bearerOf(Box::p158_ButtonList, signs[step].value);
            // Once its fifth is full the button only keeps the bar there: it has stopped rising.
            float last = player.see("p158_Bar").pose;
            int still = 0;
            player.holdUntil(button, [&] {
                const float now = player.see("p158_Bar").pose;
                still = now > last ? 0 : still + 1;
                last = now;
                return still > 20;
            });
            if (step == 0) player.look("first fifth");
        }
    });
    player.puzzle(2, [&] {
        // The left button picks the next dial, which lights up; the right one turns it a quarter, clockwise. Each
        // arrow must point up, at its star.
        for (size_t dial = 0; dial < Box::p78_RotatorList.size(); ++dial) {
            for (int k = 0; k < 5 && player.see(Box::p78_DialList[dial]).pose < 0.9f; ++k) {
                player.tap("p78_Button0");
                player.wait(0.6f);
            }
            const int stop = static_cast<int>(std::lround(player.see(Box::p78_RotatorList[dial]).pose * 4)) % 4;
            for (int turn = stop; turn % 4 != 0; ++turn) {
                player.tap("p78_Button1");
                player.waitUntilStill(Box::p78_RotatorList[dial]);
            }
            if (dial == 0) player.look("first dial up");
        }
    });
    player.openBox();
}

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "LevelBase88Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase88Parts;

HX_SOLUTION(Level88) {
    player.puzzle(0, [&] {
        // Held while the lamp is lit, a gauge rises; held while it is dark, it falls. So hold through each lit phase
        // and let go as the lamp goes dark, until both gauges are full.
        const auto isFull = [&](std::string_view gauge) { return player.see(gauge).pose > 0.999f; };
        const auto isLit = [&] { return player.see("p98Led0").pose > 0.5f; };
        bool first = true;
        for (const std::string_view gauge : Box::p100IndicatorList) {
            while (!isFull(gauge)) {
                player.waitUntil("the lamp to light", isLit);
                player.holdUntil("p100PnH2Button0", [&] { return !isLit() || isFull(gauge); });
                if (first) player.look("first hold");
                first = false;
            }
        }
    });
    player.puzzle(1, [&] {
        // Each plate on the hub carries a step of the code and the sign of the button to press for it.
        std::map<int, std::string> code;
        for (const std::string_view plate : Box::p77_BigPlateList) {
            std::string step, sign;
            for (const Drawn& drawn : player.drawn(plate, "symbol")) {
                (std::ranges::all_of(drawn.value, [](char c) { return c >= '0' && c <= '9'; }) ? step : sign) =
                    drawn.value;
            }
            if (step.empty() || sign.empty()) player.fail("a plate shows no step or no sign");
            code[std::stoi(step)] = sign;
        }
        bool first = true;
        for (const auto& [step, sign] : code) {
            const std::string_view button = player.bearerOf(Box::p77_ButtonList, sign);
            player.tap(button);
            player.waitUntilStill(button);
            if (first) player.look("first press");
            first = false;
        }
    });
    player.puzzle(2, [&] { player.findTurnOrder(Box::p102TileList, Box::p102TileSList, Box::p102TileXList); });
    player.openBox();
}

#include <algorithm>
#include <array>

#include "LevelBase72Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase72Parts;

HX_SOLUTION(Level72) {
    player.puzzle(0, [&] {
        // Each mark shows which way up the acrobat must land there; a move down turns him over, the others leave him as
        // he is. New ones come out from behind the curtain.
        const std::array<Roll, 4> rolls{{{'L', 0}, {'R', 0}, {'U', 0}, {'D', 1}}};
        player.landRollingTiles(Box::p134Frame, Box::p134TileList, Box::p134Spawner, rolls);
    });
    player.puzzle(1, [&] {
        // The poster numbers the animals in the order in which they enter the ring; each lever bears its animal.
        std::array<std::string_view, Box::p35LeverList.size()> slots;
        for (size_t n = 0; n < slots.size(); ++n) slots[n] = Box::p35FrameList.at(n);
        for (const std::string& animal : player.numberedList("p35Hint")) {
            const auto lever = std::ranges::find(slots, player.bearerOf(slots, animal)) - slots.begin();
            player.slide(Box::p35LeverList.at(lever), 1);
        }
    });
    player.puzzle(2, [&] {
        // Every lamp is stepped on as often as its bulbs show, the walls drawn, and the star last.
        player.lightEveryCap(Box::p126, Box::p126_PlayerLocList, Box::p126_Player);
    });
    player.openBox();
}

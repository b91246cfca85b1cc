#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "LevelBase103Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase103Parts;
using hx::play::Drawn;
using hx::play::LeverCards;
using hx::play::Roll;
using hx::play::swipeToward;

HX_SOLUTION(Level103) {
    player.puzzle(0, [&] {
        // The numbered cells show through the open tiles; walk the solid tile over them in order, starting from the
        // end that is nearer.
        std::map<int, Vec2> numbered;
        for (const std::string_view mark : Box::p145SymbolList) {
            for (const Drawn& drawn : player.drawn(mark, "symbol"))
                numbered[static_cast<int>(drawn.number())] = drawn.pixel;
        }
        std::vector<Vec2> route;
        for (const auto& [number, pixel] : numbered) route.push_back(pixel);
        if (route.size() < 2) player.fail("the board shows no numbered cells");
        const Vec2 start = player.see(Box::p145Tile00).pixel;
        const auto steps = [&](Vec2 to) { return std::abs(to.x - start.x) + std::abs(to.y - start.y); };
        if (steps(route.back()) < steps(route.front())) std::ranges::reverse(route);
        const float pitch = length(route[1] - route[0]);
        bool first = true;
        for (const Vec2& cell : route) {
            for (int tries = 0; length(player.see(Box::p145Tile00).pixel - cell) > pitch / 2; ++tries) {
                if (tries == 6) player.fail("the tile does not get to the next numbered cell");
                player.swipe(swipeToward(player.see(Box::p145Tile00).pixel, cell));
            }
            if (first) player.look("on the first number");
            first = false;
        }
    });
    player.puzzle(1, [&] {
        // Under each lamp a strip for each lever, lit at the stops where that lever turns the lamp over: a lever moved
        // into or out of a lit stop flips it. At the start, with every lever at its foot, the lamps show that a lamp
        // burns while none, or two, of its levers stand in their lit stops. Above each lamp how it must end.
        std::vector<std::string> cards;
        for (size_t lamp = 0; lamp < Box::p146LedList.size(); ++lamp)
            cards.push_back("p146Card" + std::to_string(lamp));
        const LeverCards read = LeverCards::read(player, cards);
        const std::optional<std::vector<int>> setting = read.evenSetting();
        if (!setting) player.fail("no setting of the levers shows the marks");
        bool first = true;
        for (size_t lever = 0; lever < Box::p146LeverList.size(); ++lever) {
            const auto stops = static_cast<float>(read.lit[0].at(lever).size());
            const float place = static_cast<float>(setting->at(lever)) / (stops - 1);
            if (std::abs(player.see(Box::p146LeverList[lever]).pose - place) < 0.05f) continue;
            player.slide(Box::p146LeverList[lever], place);
            if (first) player.look("first lever");
            first = false;
        }
    });
    player.puzzle(2, [&] {
        // Each marked cell shows how the tile must lie when it lands there: its face, and which way up. The strip shows
        // how a swipe moves it: right it rolls to its other face, down head over heels to its other face upside down,
        // left and up it only slides. A landing bars the cell, and the next tile comes out of the hatch as it first
        // lay.
        const std::array<Roll, 4> rolls{{{'L', 0}, {'R', 2}, {'U', 0}, {'D', 1}}};
        player.landRollingTiles("p147Frame", Box::p147TileList, Box::p147Spawner, rolls);
    });
    player.openBox();
}

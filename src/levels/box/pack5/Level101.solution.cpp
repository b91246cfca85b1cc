#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "LevelBase101Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase101Parts;
using hx::play::swipeToward;

HX_SOLUTION(Level101) {
    player.puzzle(0, [&] {
        // Each string of lamps hangs on a rod from a stop of the lever, and carries a number. Rest the lever
        // on the stops in the order of the numbers, each until its whole string is lit.
        std::vector<std::string_view> strings(Box::p30LedBaseList.begin(), Box::p30LedBaseList.end());
        std::ranges::sort(strings, {}, [&](std::string_view string) { return player.see(string).pixel.x; });
        std::map<int, size_t> byNumber;
        for (size_t rank = 0; rank < strings.size(); ++rank) {
            byNumber[static_cast<int>(player.drawn(strings[rank], "symbol").at(0).number())] = rank;
        }
        const auto lampsOf = [&](size_t rank) {
            std::vector<std::string_view> lamps;
            for (const std::string_view lamp : Box::p30LedList) {
                const float x = player.see(lamp).pixel.x;
                const auto nearest = std::ranges::min(
                    strings, {}, [&](std::string_view string) { return std::abs(player.see(string).pixel.x - x); });
                if (nearest == strings[rank]) lamps.push_back(lamp);
            }
            return lamps;
        };
        // The lamps light one every so often while the lever rests, and one too many puts all out: so keep hold of the
        // lever, and move it on as soon as a string is full.
        player.grab("p30Lever");
        for (const auto& [number, rank] : byNumber) {
            const std::vector<std::string_view> lamps = lampsOf(rank);
            const float stopX = player.see(strings[rank]).pixel.x;
            const Vec2 finger = player.fingerPosition();
            player.fingerGlide({finger.x + stopX - player.see("p30Lever").pixel.x, finger.y}, 0.35f);
            player.waitUntil("the string to light", [&] {
                return std::ranges::all_of(lamps, [&](std::string_view lamp) { return player.see(lamp).pose > 0.5f; });
            });
            if (number == byNumber.begin()->first) player.look("first string lit");
        }
        player.release();
    });
    player.puzzle(1, [&] {
        // Written out: how long each plate is held is worked out from the hourglasses of the sign, not read from them.
        // Held for one hourglass, a plate stays out for three; with every plate off the hub the button shows. So hold
        // the first plates longest, each a little less than the one before, and press the button while all are out.
        const std::vector<std::string_view> arms = {Box::p74_PlateLoc0, Box::p74_PlateLoc3, Box::p74_PlateLoc2,
                                                    Box::p74_PlateLoc1, Box::p74_PlateLoc0};
        const std::vector<float> holds = {6, 4.5f, 3.5f, 2.5f, 1.5f};
        const Vec2 hub = player.see(Box::p74_PlateLoc4).pixel;
        for (size_t plate = 0; plate < Box::p74_BigPlateList.size(); ++plate) {
            const std::string_view name = Box::p74_BigPlateList[plate];
            const Vec2 grip = player.see(name).pixel - hub;
            player.grab(name);
            player.fingerGlide(player.see(arms[plate]).pixel + grip, 0.6f);
            player.wait(holds[plate] - 0.6f);
            player.release();
            if (plate == 0) player.look("first plate out");
        }
        player.look("all plates out");
        player.tap(Box::p74_Button0);
    });
    player.puzzle(2, [&] {
        // The numbered cells show through the open tiles; walk the solid tile over them in order, starting from the
        // end that is nearer.
        std::map<int, Vec2> numbered;
        for (const std::string_view mark : Box::p141SymbolList) {
            for (const Drawn& drawn : player.drawn(mark, "symbol"))
                numbered[static_cast<int>(drawn.number())] = drawn.pixel;
        }
        std::vector<Vec2> route;
        for (const auto& [number, pixel] : numbered) route.push_back(pixel);
        const Vec2 start = player.see(Box::p141Tile0).pixel;
        const auto steps = [&](Vec2 to) { return length(to - start); };
        if (steps(route.back()) < steps(route.front())) std::ranges::reverse(route);
        const float pitch = length(route[1] - route[0]);
        for (const Vec2& cell : route) {
            for (int tries = 0; length(player.see(Box::p141Tile0).pixel - cell) > pitch / 2; ++tries) {
                if (tries == 4) player.fail("the tile does not get to the next numbered cell");
                const Vec2 at = player.see(Box::p141Tile0).pixel;
                player.swipe(swipeToward(at, cell));
            }
        }
    });
    player.openBox();
}

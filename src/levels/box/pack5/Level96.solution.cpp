#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "LevelBase96Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase96Parts;

HX_SOLUTION(Level96) {
    player.puzzle(0, [&] {
        // The sign gives the order of the buttons behind the shutter. Each stroke of a lever lifts the shutter a
        // little, one lever no more than half way, and it sinks back by itself: pump both, then press while it stands
        // open.
        player.pumpAndPress(Box::p58LeverList, Box::p58LeverFrameList, "p58Door", Box::p58ButtonList, "p58Hint");
    });
    player.puzzle(1, [&] {
        // A press kicks the dial on, and it coasts to a stop a little further round each time: press again from rest
        // until it stops on the star.
        const auto star = player.drawn("p140Frame0", "goal").at(0).pixel - player.see("p140Rotator1").pixel;
        // The pointer turns clockwise from the top as the dial goes round once.
        const float goal = std::atan2(star.x, star.y) / (2 * 3.14159265f);
        const auto pointsAtStar = [&] {
            const float off = std::abs(std::remainder(player.see("p140Rotator1").pose - goal, 1.0f));
            return off < 1 / 16.0f;
        };
        for (int press = 0; press < 40 && !pointsAtStar(); ++press) {
            player.tap("p140Button0");
            player.waitUntilStill("p140Rotator1");
            if (press == 0) player.look("first coast");
        }
        if (!pointsAtStar()) player.fail("the dial never came to rest on its star");
    });
    player.puzzle(2, [&] {
        // Held, the button turns every tile face up that has not found its pair.
        player.grab("p45Button");
        player.waitUntil("the tiles to turn up", [&] {
            return std::ranges::all_of(Box::p45TileList, [&](auto tile) { return player.see(tile).pose < 0.01f; });
        });
        player.look("tiles shown");
        std::map<std::string, std::vector<std::string_view>> kinds;
        for (const auto tile : Box::p45TileList) {
            for (const auto& sign : player.drawn(tile, "symbol")) {
                if (sign.value != "?") kinds[sign.value].push_back(tile);
            }
        }
        player.release();
        player.waitUntil("the tiles to turn down", [&] {
            return std::ranges::all_of(Box::p45TileList, [&](auto tile) { return player.see(tile).pose > 0.49f; });
        });
        bool first = true;
        for (const auto& [sign, tiles] : kinds) {
            if (tiles.size() != 2) player.fail("a sign is not on two tiles");
            player.tap(tiles[0]);
            player.tap(tiles[1]);
            player.waitUntil("the pair to stay up",
                             [&] { return player.see(tiles[0]).pose < 0.01f && player.see(tiles[1]).pose < 0.01f; });
            if (first) player.look("first pair");
            first = false;
        }
    });
    player.openBox();
}

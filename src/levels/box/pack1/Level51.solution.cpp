/*
 * Plays the box through: taps four buttons, sets two levers to the numbers marked on their frames,
 * and sorts the cards by suit before opening the box. The card places are worked out from what is
 * on screen at that moment.
 */
#include <algorithm>

#include "LevelBase51Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase51Parts;

HX_SOLUTION(Level51) {
    player.puzzle(0, [&] { player.tapEach({"p1Button0", "p1Button1", "p1Button2", "p1Button3"}); });
    player.puzzle(1, [&] {
        for (int n = 0; n < 2; ++n)
            player.slide({"p2Lever", n}, player.drawn({"p2LeverFrame", n}, "mark").at(0).number());
    });
    player.puzzle(2, [&] {
        // Each card belongs beside the badge that shows its suit: in the place nearest that badge.
        const auto nearest = [&](Vec2 pixel) {
            return *std::ranges::min_element(
                Box::p3TileList, {}, [&](std::string_view card) { return distance(player.see(card).pixel, pixel); });
        };
        for (const Drawn& badge : player.drawn("p3SwapperFrame", "symbol")) {
            // Keeps only the badges on the frame itself.
            if (badge.on != "p3SwapperFrame") continue;
            // A place is named by the card now lying there, so it is looked up again after each
            // swap.
            const std::string_view place = nearest(badge.pixel);
            const auto card = std::ranges::find_if(Box::p3TileList, [&](std::string_view each) {
                return player.drawn(each, "symbol").at(0).value == badge.value;
            });
            if (card == Box::p3TileList.end()) player.fail(fmt::format("no card shows {}", badge.value));
            if (*card != place) player.swap(*card, place);
        }
    });
    player.openBox();
}

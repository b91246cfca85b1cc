#include <algorithm>
#include <optional>

#include "LevelBase64Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase64Parts;

HX_SOLUTION(Level64) {
    player.puzzle(0, [&] {
        // The ball that glows is the one to press; once the last is pressed, none glows.
        const auto glowing = [&]() -> std::optional<size_t> {
            for (size_t ball = 0; ball < Box::p16RndBLightList.size(); ++ball) {
                if (player.see(Box::p16RndButtonList[ball]).pose < 0.01f &&
                    player.see(Box::p16RndBLightList[ball]).pose > 0.99f)
                    return ball;
            }
            return std::nullopt;
        };
        for (int press = 0; press < 4 * std::ssize(Box::p16RndButtonList); ++press) {
            std::optional<size_t> ball;
            int looks = 0;
            // A ball lights within a moment of the last press, or none does any more.
            player.waitUntil("a ball to glow", [&] { return (ball = glowing()) || ++looks > 90; });
            if (!ball) return;
            player.look("ball");
            player.tap(Box::p16RndButtonList[*ball]);
        }
        player.fail("the balls keep glowing");
    });
    player.puzzle(1, [&] {
        // Each stroke of the lever pumps the tower up a little, until it rings its bell.
        for (int stroke = 0; stroke < 20 && player.see(Box::p27GaugeMeter).pose < 1; ++stroke)
            player.slide(Box::p27Lever0, player.see(Box::p27Lever0).pose > 0.5f ? 0.0f : 1.0f);
    });
    player.puzzle(2, [&] {
        // Found by trying: a right card shows its hand and stays up; a wrong one shows its cross, and all turn back.
        player.findTurnOrder(Box::p93TileList, Box::p93TileSList, Box::p93TileXList);
    });
    player.openBox();
}

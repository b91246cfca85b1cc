#include "LevelBase102Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase102Parts;

HX_COURSE(Level102, .button = "p142_Button0", .tracker = "p142_Tracker", .rests = {0.4f, 0.72f})

HX_SOLUTION(Level102) {
    player.puzzle(0, [&] { player.runCourse("Level102"); });
    player.puzzle(1, [&] {
        // Past the chasers to the star: each cell shows after which steps they stand on it.
        player.outrunChasers(Box::p143, Box::p143_PlayerLocList, Box::p143_Player, Box::p143_KillerList);
    });
    player.puzzle(2, [&] {
        // Written out: the moves that bring every tile home, each turning it a quarter, are worked out here, not
        // searched for from the picture. The tiles may end as either picture; the second is the first turned half
        // round. Each move turns a tile a quarter turn clockwise, so a tile that is to stand upside down one slot along
        // makes one move, or five. The heart first steps out of the club's way to the bottom left, then takes the
        // bottom middle; the arrows go to the middle and the top right.
        const auto move = [&](char way) {
            const bool rows = way == 'U' || way == 'D';
            player.slide(rows ? "p166_Lever0" : "p166_Lever1", way == 'U' || way == 'L' ? 0.0f : 1.0f);
            player.wait(0.4f);
        };
        const std::pair<int, std::string_view> routes[] = {{0, "RLRU"}, {1, "LL"}, {0, "D"}, {2, "RD"}, {3, "LR"}};
        // The heart glows from the start: it is picked.
        int picked = 0;
        for (const auto& [tile, route] : routes) {
            if (tile != picked) {
                player.tap({"p166_Tile", tile});
                player.wait(0.4f);
                picked = tile;
            }
            for (size_t step = 0; step < route.size(); ++step) {
                move(route[step]);
                if (tile == 0 && step == 1) player.look("two moves");
            }
        }
    });
    player.openBox();
}

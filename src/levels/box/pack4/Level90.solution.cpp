#include "playtest/Solution.h"

HX_SOLUTION(Level90) {
    player.puzzle(0, [&] {
        // The picture wants the arrow top right, the double arrow in the middle and the bolt bottom left, each upright;
        // the double arrow looks the same upside down. Every move turns a sign a quarter turn, so the arrow and the
        // bolt, turned once, need three moves each, and the double arrow an even number.
        const auto move = [&](char way) {
            const bool rows = way == 'U' || way == 'D';
            player.slide(rows ? "p164_Lever0" : "p164_Lever1", way == 'U' || way == 'L' ? 0.0f : 1.0f);
            player.wait(0.4f);
        };
        const std::pair<int, std::string_view> routes[] = {{0, "RRU"}, {1, "LU"}, {2, "LDD"}};
        for (const auto& [tile, route] : routes) {
            player.tap({"p164_Tile", tile});
            player.wait(0.4f);
            for (size_t step = 0; step < route.size(); ++step) {
                move(route[step]);
                if (tile == 0 && step == 1) player.look("two moves");
            }
        }
    });
    player.puzzle(1, [&] {
        // The stacks stand 2, 2, 3 and 3 high and should stand 1, 2, 3 and 4: one block from the first to the last.
        player.tap("p95Col0");
        player.look("block lifted");
        player.tap("p95Col3");
    });
    player.puzzle(2, [&] {
        // The trail starts at the top left button: round the top, down the diagonal, and round the tail last.
        player.tap("p162Button1");
        player.look("first line");
        player.tapEach("p162Button", {2, 0, 3, 1, 4, 5, 2, 3});
    });
    player.openBox();
}

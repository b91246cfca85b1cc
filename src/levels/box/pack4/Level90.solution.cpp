#include "LevelBase90Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase90Parts;

HX_SOLUTION(Level90) {
    player.puzzle(0, [&] {
        // Written out: the moves that bring every sign home, each turning it a quarter, are worked out here, not
        // searched for from the picture. The picture wants the arrow top right, the double arrow in the middle and the
        // bolt bottom left, each upright; the double arrow looks the same upside down. Every move turns a sign a
        // quarter turn, so the arrow and the bolt, turned once, need three moves each, and the double arrow an even
        // number.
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
        // The plaque draws how high each stack must stand, and the figure above each stack says how high it stands.
        const auto wanted = player.drawn("p95Frame0", "height");
        const auto height = [&](int column) {
            for (int group = 3; group >= 0; --group) {
                if (player.see(fmt::format("p95Symbol{:02}", 4 * group + column)).shown) return group + 1;
            }
            return 0;
        };
        const auto wants = [&](int column) { return static_cast<int>(wanted.at(column).number()) - height(column); };
        bool first = true;
        for (int from = 0; from < 4; ++from) {
            for (int to = 0; to < 4 && wants(from) < 0; ++to) {
                while (wants(from) < 0 && wants(to) > 0) {
                    player.tap({"p95Col", from});
                    if (first) player.look("block lifted");
                    first = false;
                    player.tap({"p95Col", to});
                }
            }
        }
    });
    player.puzzle(2, [&] {
        // The figure is to be drawn in one stroke.
        player.strokeThrough(Box::p162ButtonList, Box::p162PathList);
    });
    player.openBox();
}

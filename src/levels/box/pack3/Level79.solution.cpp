#include "playtest/Solution.h"

HX_SOLUTION(Level79) {
    player.puzzle(0, [&] {
        player.zoomTo("ASide");
        // Each tap adds a storey to the house that shows, until it has as many as the sign.
        player.tap("p109Tile00");
        player.look("storey");
        player.tapEach({"p109Tile11", "p109Tile20", "p109Tile03", "p109Tile12", "p109Tile04", "p109Tile05",
                        "p109Tile14", "p109Tile07", "p109Tile16", "p109Tile08"});
    });
    player.puzzle(1, [&] {
        player.zoomTo("DSide");
        // Each string lights one lamp more for every while the lever rests at its stop, and goes out after its last.
        // The badges ask for 2, 1 and 3 lamps.
        const std::array<std::pair<int, int>, 3> firstAndLit{{{0, 2}, {3, 1}, {5, 3}}};
        const std::array<int, 3> sizes{3, 2, 4};
        const auto shows = [&](size_t string) {
            const auto [first, lit] = firstAndLit[string];
            const bool lastOn = Part("p44Led", first + lit - 1)->current == 1;
            return lastOn && (lit == sizes[string] || Part("p44Led", first + lit)->current == 0);
        };
        const auto allShow = [&] { return shows(0) && shows(1) && shows(2); };
        // A string that ran on while the player was kept away takes another round.
        for (int visit = 0; visit < 12 && !allShow(); ++visit) {
            const size_t string = visit % 3;
            if (shows(string)) continue;
            player.slide("p44Lever", static_cast<float>(string + 1) / 3);
            player.waitUntil("the string to light", [&] { return shows(string); });
            if (visit == 0) player.look("first string");
        }
    });
    player.puzzle(2, [&] {
        player.zoomTo("CSide");
        player.tapEach("p159Button", {0, 1});
        player.look("first line");
        player.tapEach("p159Button", {2, 0, 3, 4, 0});
    });
    player.openBox();
}

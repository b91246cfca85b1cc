#include "playtest/Solution.h"

HX_SOLUTION(Level63) {
    player.puzzle(0, [&] { player.tapEach("p52Button", {0, 0, 0, 2, 2, 2, 2, 1, 1, 1, 1, 1}); });
    player.puzzle(1, [&] {
        player.tap("p53Button9");
        for (int step = 0; step < 9; ++step) {
            player.look("show");
            player.wait(0.5f);
        }
        player.tapEach("p53Button", {0, 2, 6, 8, 1, 7, 3, 4, 5});
    });
    player.puzzle(2, [&] {
        const float patterns[4][4] = {{0.5f, 1, 0.5f, 0}, {0, 0.5f, 0.5f, 1}, {0.5f, 0, 1, 0.5f}, {1, 0.5f, 0, 0.5f}};
        for (const auto& pattern : patterns) {
            for (int k = 0; k < 4; ++k) {
                const Part lever("p41Lever", k);
                if (player.see(lever).pose != pattern[k]) player.slide(lever, pattern[k]);
            }
        }
    });
    player.openBox();
}

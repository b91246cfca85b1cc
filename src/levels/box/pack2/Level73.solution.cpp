#include "LevelBase73.h"
#include "playtest/Solution.h"

HX_SOLUTION(Level73) {
    using Box = hx::LevelBase73;

    player.puzzle(0, [&] {
        player.zoomTo("ASide");
        const hx::Part mask("p80MaskRotator");
        for (int position = 1; position < 5; ++position) {
            const float place = static_cast<float>(position) / 5;
            for (int shot = 0; shot < Box::p80Maxima[position]; ++shot) {
                player.waitUntilFree();
                // The window creeps back, so it is wound a little too far, and again whenever it has slipped.
                if (mask->current < place - 0.07f) {
                    player.grab("p80PnHButton0");
                    player.waitUntil("the window", [&] { return mask->current > place + 0.05f; });
                    player.release();
                    player.look("window");
                }
                player.tap("p80RndButton0");
            }
        }
    });
    player.puzzle(1, [&] {
        player.zoomTo("DSide");
        for (const auto& sequence : Box::p43Sequences) {
            for (const int button : sequence) {
                player.waitUntilStill("p43Tile0");
                if (button == sequence[1]) player.look("suit");
                player.tap(Box::p43ButtonList[button]);
            }
        }
    });
    player.puzzle(2, [&] {
        player.zoomTo("CSide");
        player.tapEach("p156Button", {2, 0, 3, 1, 4, 3, 2, 5, 6, 4});
    });
    player.openBox();
}

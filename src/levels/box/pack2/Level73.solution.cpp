#include "LevelBase73.h"
#include "playtest/Solution.h"

namespace {

using Box = hx::LevelBase73;

/// The first place of the gallery whose last lamp is dark, or -1.
int firstOpenPosition() {
    int lamps = 0;
    for (int position = 1; position < std::ssize(Box::p80Maxima); ++position) {
        lamps += Box::p80Maxima[position];
        if (Box::p80_LedList[lamps - 1]->current < 0.5f) return position;
    }
    return -1;
}

}  // namespace

HX_SOLUTION(Level73) {
    player.puzzle(0, [&] {
        player.zoomTo("ASide");
        const hx::Part mask("p80MaskRotator");
        // A shot that comes late lands on the place before and clears it, so the lamps say what is left to do.
        for (int move = 0; move < 60; ++move) {
            player.waitUntilFree();
            const int position = firstOpenPosition();
            if (position < 0) break;
            const float place = static_cast<float>(position) / 5;
            if (mask->current > place + 0.09f) {
                player.wait(0.5f);
            } else if (mask->current > place - 0.07f) {
                player.tap("p80RndButton0");
            } else {
                // The window creeps back, so it is wound a little too far.
                const hx::Part winder("p80PnHButton0");
                player.holdUntil(winder, [&] { return mask->current > place + 0.05f || !winder->focused; });
                player.look("window");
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

#include <string>

#include "LevelBase59Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase59Parts;

HX_SOLUTION(Level59) {
    player.puzzle(0, [&] {
        // The ticket numbers four of the signs on the buttons.
        player.zoomTo("ASide");
        for (const std::string& sign : player.numberedList("TextHint"))
            player.tap(player.bearerOf(Box::ButtonList, sign));
    });
    player.openBox();
}

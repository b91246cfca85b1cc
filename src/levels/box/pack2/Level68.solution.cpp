#include "LevelBase68Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase68Parts;

HX_SOLUTION(Level68) {
    player.puzzle(0, [&] {
        // The crystal ball shows each omen beside its number; the buttons round it bear the omens.
        for (const std::string& omen : player.numberedList("p17Text"))
            player.tap(player.bearerOf(Box::p17ButtonList, omen));
    });
    player.puzzle(1, [&] {
        // The gauge leaks whenever the player is kept away, so it can take more than the four turns about.
        for (int round = 0; round < 12 && player.see("p32GaugeMeter").pose < 1; ++round) {
            const Part valve("p32Valve", round % 2);
            player.grab(valve);
            player.circle(valve, 2, 2);
            player.release();
        }
    });
    player.puzzle(2, [&] {
        // What the steered tile touches sticks to it; together they must cover the marked cells.
        player.gatherOverMarks("p15Frame", Box::p15TileList);
    });
    player.openBox();
}

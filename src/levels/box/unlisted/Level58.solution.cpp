#include <vector>

#include "LevelBase58Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase58Parts;

HX_SOLUTION(Level58) {
    player.puzzle(0, [&] {
        player.zoomTo("ASide");
        // The card below the tiles shows where clubs remain: find the cell under each of its clubs.
        const std::vector<Drawn> cells = player.drawn("Clubs0", "cell");
        std::vector<bool> clubs(cells.size());
        for (const Drawn& club : player.drawn("Clubs0", "symbol")) {
            const auto cell =
                std::ranges::min(cells, {}, [&](const Drawn& each) { return distance(each.pixel, club.pixel); });
            clubs.at(static_cast<size_t>(cell.number())) = true;
        }
        // A press turns all tiles but one. Aiming once at each tile that already shows its face of the pattern turns
        // each of those one time fewer than the rest: with an odd number of them, which the nine tiles always leave,
        // they end as they are and every other tile turns over.
        std::vector<int> right;
        for (int k = 0; k < 9; ++k) {
            const bool showsClubs = player.see(Box::TileList[k]).pose > 0.25f;
            if (showsClubs == clubs[k]) right.push_back(k);
        }
        if (right.size() % 2 == 0) player.fail("the pattern cannot be reached");
        for (const int aimed : right) {
            player.slide("Lever0", (aimed % 3) / 2.0f);
            player.slide("Lever1", (aimed / 3) / 2.0f);
            player.tap("Button0");
            player.waitUntilStill({"Tile", aimed == 0 ? 1 : 0});
            player.look("turned");
        }
    });
    player.openBox();
}

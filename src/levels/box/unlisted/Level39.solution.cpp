#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "LevelBase39Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase39Parts;

namespace {

/// Row by row from the top left, as the player reads a grid on the screen.
void sortRowByRow(std::vector<hx::play::Drawn>& signs) {
    std::ranges::sort(signs, [](const auto& a, const auto& b) {
        if (std::abs(a.pixel.y - b.pixel.y) > 8) return a.pixel.y > b.pixel.y;
        return a.pixel.x < b.pixel.x;
    });
}

}  // namespace

HX_SOLUTION(Level39) {
    player.puzzle(0, [&] {
        // Each lever goes to the star beside its slot; the door then opens on a loose lever.
        player.zoomTo("DSide");
        player.look("levers");
        const std::vector<hx::play::Drawn> stars = player.drawn("Frame", "mark");
        for (int k = 0; k < 3; ++k) {
            const std::string lever = "Lever" + std::to_string(k);
            const float x = player.see(lever).pixel.x;
            const auto nearest = std::ranges::min_element(
                stars, [&](const auto& a, const auto& b) { return std::abs(a.pixel.x - x) < std::abs(b.pixel.x - x); });
            if (nearest == stars.end()) player.fail("the slots show no stars");
            player.slide(lever, nearest->number());
        }
        player.look("levers set");
        player.take("LeverPickUp");
    });
    player.puzzle(1, [&] {
        // The lever goes into the empty seat under the clock, and is pulled across.
        player.zoomTo("ASide");
        player.look("empty seat");
        player.useItem("itemLever", "LeverTarget");
        player.watch("LeverPlaced");
        player.slide("LeverBase", 1);
    });
    // The marker walks from the top left, one tile a stamp; the lever picks the face that the stamp gives.
    std::vector<hx::play::Drawn> pattern;
    const auto stamp = [&](const hx::play::Drawn& face) {
        const float wanted = face.number();
        if (std::abs(player.see("Lever3").pose - wanted) > 0.01f) player.slide("Lever3", wanted);
        player.tap("Button0");
    };
    player.puzzle(2, [&] {
        player.zoomTo("CSide");
        player.watch("BoxDoor1");
        player.look("blank tiles");
        pattern = player.drawn("TileHolder", "target");
        if (pattern.size() != Box::FrameTileList.size()) player.fail("the plaque does not show every tile");
        sortRowByRow(pattern);
        for (size_t k = 0; k + 1 < pattern.size(); ++k) {
            stamp(pattern[k]);
            player.waitUntilStill("FrameMove");
        }
        player.look("last tile to stamp");
    });
    // The last stamp completes the pattern: the box opens by itself, and the level ends a while later.
    player.step("the last stamp", [&] { stamp(pattern.back()); });
    player.waitUntil("the lid to open", [&] { return player.see("top").pose > 0.5f; });
    player.look("ending");
    player.waitUntil(
        "the curtain", [&] { return player.isShown("FadeScreen/background"); }, 15);
}

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "LevelBase40Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase40Parts;

namespace {

/// From the left of the screen.
void sortLeftToRight(std::vector<hx::play::Drawn>& signs) {
    std::ranges::sort(signs, [](const auto& a, const auto& b) { return a.pixel.x < b.pixel.x; });
}

}  // namespace

HX_SOLUTION(Level40) {
    constexpr int ringStops = 9;
    // The tiles and the levers of the picture's door take no part in opening the box: a look at both, as they stand.
    player.zoomTo("CSide");
    player.look("tiles");
    player.zoomTo("DSide");
    player.look("picture levers");
    player.puzzle(0, [&] {
        // The card above the rings shows what each ring must show in its window; the rings are alike, so the first
        // is rolled round once to learn the order of their symbols.
        player.zoomTo("ASide");
        player.look("rings");
        std::vector<hx::play::Drawn> code = player.drawn("CardHints1", "symbol");
        if (code.size() != Box::RingList.size()) player.fail("the card does not show a symbol for every ring");
        sortLeftToRight(code);
        const auto inWindow = [&](std::string_view ring) {
            const hx::play::Vec2 centre = player.see(ring).pixel;
            const std::vector<hx::play::Drawn> signs = player.drawn(ring, "symbol");
            const auto nearest = std::ranges::min_element(signs, [&](const auto& a, const auto& b) {
                return std::hypot(a.pixel.x - centre.x, a.pixel.y - centre.y) <
                       std::hypot(b.pixel.x - centre.x, b.pixel.y - centre.y);
            });
            if (nearest == signs.end()) player.fail("a ring shows nothing in its window");
            return nearest->value;
        };
        std::map<std::string, int> stopOf;
        for (int stop = 0; stop < ringStops; ++stop) {
            player.roll(Box::RingList[0], static_cast<float>(stop) / ringStops);
            stopOf[inWindow(Box::RingList[0])] = stop;
        }
        std::vector<std::string_view> rings(Box::RingList.begin(), Box::RingList.end());
        std::ranges::sort(rings, [&](auto a, auto b) { return player.see(a).pixel.x < player.see(b).pixel.x; });
        for (size_t k = 0; k < rings.size(); ++k) {
            if (inWindow(rings[k]) == code[k].value) continue;
            const auto stop = stopOf.find(code[k].value);
            if (stop == stopOf.end()) player.fail("a symbol of the card is on no ring");
            player.roll(rings[k], static_cast<float>(stop->second) / ringStops);
        }
        player.look("rings set");
        player.take("handlePickUp");
    });
    player.puzzle(1, [&] {
        // The crank goes onto its shaft among the gears, and one turn winds it.
        player.zoomTo("BSide");
        player.look("bare shaft");
        player.useItem("itemHandle", "handleShaft");
        player.look("crank on its shaft");
    });
    // One turn winds it to its end, which opens the box.
    player.step("wind the crank", [&] { player.turnTo("handlePlaced", 1); });
    player.waitUntil("the lid to open", [&] { return player.see("top").pose > 0.5f; });
    player.look("ending");
    player.waitUntil(
        "the curtain", [&] { return player.isShown("FadeScreen/background"); }, 15);
}

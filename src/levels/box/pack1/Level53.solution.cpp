#include <algorithm>
#include <string>
#include <vector>

#include "LevelBase53Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase53Parts;

HX_SOLUTION(Level53) {
    player.puzzle(0, [&] {
        // Each valve is tried on every stop of its face, and left where the needle stands highest.
        player.tuneByGauge(Box::p7ValveList, 8, Box::p7GaugeSlider, Box::FrameLight0);
    });
    player.puzzle(1, [&] {
        // Each arm of the cross leads to a dial and bears the sign that the dial must show at its top; its button steps
        // the dial on.
        for (size_t dial = 0; dial < Box::p8DialList.size(); ++dial) {
            const Vec2 at = player.see(Box::p8DialList[dial]).pixel;
            const std::vector<Drawn> arms = player.drawn("p8XHint", "symbol");
            if (arms.empty()) player.fail("the cross shows no signs");
            const std::string wanted =
                std::ranges::min(arms, {}, [&](const Drawn& arm) { return distance(arm.pixel, at); }).value;
            const auto shown = [&] {
                const std::vector<Drawn> signs = player.drawn(Box::p8DialList[dial], "symbol");
                if (signs.empty()) player.fail("the dial shows no sign");
                return std::ranges::max(signs, {}, [](const Drawn& sign) { return sign.pixel.y; }).value;
            };
            for (int press = 0; press < 8 && shown() != wanted; ++press) {
                player.tap(Box::p8ButtonList[dial]);
                player.waitUntilStill(Box::p8DialList[dial]);
            }
            if (shown() != wanted) player.fail("no stop of the dial shows the sign of its arm");
        }
    });
    player.puzzle(2, [&] {
        // What the steered tile touches sticks to it; together they must cover the marked cells.
        player.gatherOverMarks("p12Frame", Box::p12TileSecretList);
    });
    player.openBox();
}

#include <cmath>

#include "LevelBase87Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase87Parts;

HX_COURSE(Level87, .button = "p124_Button0", .tracker = "p124_Tracker", .rests = {0.4662f, 0.8083f})

HX_SOLUTION(Level87) {
    player.puzzle(0, [&] { player.runCourse("Level87"); });
    player.puzzle(1, [&] {
        // A flick that sends the needle past the green band lets the column rise while the wheel slows down through
        // it; the next is thrown once the needle has left the band.
        const auto needle = [&] { return player.see("p155_Pin").pose; };
        for (int flicks = 0; flicks < 12 && player.see("p155_GaugeSlider").pose < 1; ++flicks) {
            player.flick("p155_Valve0", 5);
            if (flicks == 0) player.look("spun");
            player.waitUntil("the needle to rise past the band", [&] { return needle() > 0.6f; });
            player.waitUntil("the needle to sink below it", [&] { return needle() < 1 / 3.0f; });
        }
    });
    player.puzzle(2, [&] {
        // The left button lights the next dial, the right one turns the lit dial on by a third, until its arrow points
        // at the star above it.
        for (size_t dial = 0; dial < Box::p72_RotatorList.size(); ++dial) {
            const auto lit = [&] {
                return std::ranges::max(Box::p72_SecretDialList, {}, [&](auto name) { return player.see(name).pose; });
            };
            for (int tries = 0; tries < 5 && lit() != Box::p72_SecretDialList[dial]; ++tries) {
                player.tap("p72_Button0");
                player.wait(0.6f);
            }
            if (dial == 0) player.look("selected");
            const int stop = static_cast<int>(std::lround(player.see(Box::p72_RotatorList[dial]).pose * 3)) % 3;
            for (int turn = 0; turn < (3 - stop) % 3; ++turn) {
                player.tap("p72_Button1");
                player.waitUntilStill(Box::p72_RotatorList[dial]);
            }
        }
    });
    player.openBox();
}

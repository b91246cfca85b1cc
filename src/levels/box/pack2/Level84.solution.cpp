#include <utility>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "LevelBase84Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase84Parts;

HX_SOLUTION(Level84) {
    player.puzzle(0, [&] {
        // Each horse belongs under the pennant that bears its sign, the pennants standing over the stops.
        std::vector<Drawn> pennants;
        for (const std::string_view frame : Box::p49FrameList) {
            for (const Drawn& sign : player.drawnLeftToRight(frame, "symbol")) pennants.push_back(sign);
        }
        std::ranges::sort(pennants, {}, [](const Drawn& sign) { return sign.pixel.x; });
        if (pennants.size() < 2) player.fail("the pennants are not in sight");
        for (const std::string_view horse : Box::p49TileList) {
            const std::string sign = player.drawn(horse, "symbol").at(0).value;
            const auto pennant = std::ranges::find(pennants, sign, &Drawn::value);
            if (pennant == pennants.end()) player.fail(fmt::format("no pennant bears {}", sign));
            const float stop = static_cast<float>(pennant - pennants.begin()) / static_cast<float>(pennants.size() - 1);
            if (std::abs(player.see(horse).pose - stop) > 0.02f) player.slide(horse, stop);
        }
    });
    player.puzzle(1, [&] {
        // The marked hand is the one that the button stops, as it comes home; the mark then passes on. The last hand
        // needs no stopping: the ring is solved when it comes home.
        const auto marked = [&]() -> int {
            for (size_t k = 0; k < Box::p86_WheelList.size(); ++k) {
                if (player.see(Box::p86_WheelList[k]).pose > 0.5f) return static_cast<int>(k);
            }
            return -1;
        };
        for (int stops = 0; stops < 2 * std::ssize(Box::p86RotatorList); ++stops) {
            player.waitUntilFree();
            const int number = marked();
            if (number < 0) return;
            const bool onlyOneAway = std::ranges::all_of(Box::p86RotatorList, [&](std::string_view other) {
                const float pose = player.see(other).pose;
                return other == Box::p86RotatorList[number] || pose < 0.01f || pose > 0.99f;
            });
            if (onlyOneAway) return;
            const Part hand(Box::p86RotatorList[number]), mark(Box::p86_WheelList[number]);
            float last = player.see(hand).pose;
            player.waitUntil("the hand to be stopped", [&] {
                player.waitUntilFree();
                const float now = player.see(hand).pose;
                const bool comesHome = now != std::exchange(last, now) && now > 0.95f;
                if (comesHome) {
                    player.tap("p86_Button0");
                    last = player.see(hand).pose;
                }
                return player.see(mark).pose == 0;
            });
        }
        player.fail("the mark keeps passing on");
    });
    player.puzzle(2, [&] {
        // A shake can knock the lever into the red, so there may be more pumping to do.
        for (int round = 0; round < 4 && player.see("p51DialRotator").pose < 1; ++round) {
            player.slideThrough("p51Lever", {1, 0.15f, 1, 0.15f, 1, 0.15f, 1, 0.15f, 1});
        }
    });
    player.openBox();
}

#include <algorithm>
#include <cmath>
#include <vector>

#include "LevelBase109Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase109Parts;

HX_SOLUTION(Level109) {
    player.puzzle(0, [&] {
        // Pixels count from the bottom left. The plaque draws the route over a field of four by four, from the ring to
        // the star, as its steps in order. The red lever moves the light a row, down when pulled down, and the blue one
        // a column, right when pulled right; each springs back by itself.
        auto steps = player.drawn("p163_Hint", "step");
        std::ranges::sort(steps, [](const auto& a, const auto& b) { return a.number() < b.number(); });
        float left = steps[0].pixel.x, right = left, top = steps[0].pixel.y, bottom = top;
        for (const auto& step : steps) {
            left = std::min(left, step.pixel.x), right = std::max(right, step.pixel.x);
            top = std::max(top, step.pixel.y), bottom = std::min(bottom, step.pixel.y);
        }
        const auto columnOf = [&](const hx::play::Drawn& step) {
            return static_cast<int>(std::lround((step.pixel.x - left) / (right - left) * 3));
        };
        const auto rowOf = [&](const hx::play::Drawn& step) {
            return static_cast<int>(std::lround((top - step.pixel.y) / (top - bottom) * 3));
        };
        for (size_t k = 1; k < steps.size(); ++k) {
            const int down = rowOf(steps[k]) - rowOf(steps[k - 1]);
            const int across = columnOf(steps[k]) - columnOf(steps[k - 1]);
            if (down != 0) player.slide(Box::p163_Lever0, down > 0 ? 1.0f : 0.0f);
            if (across != 0) player.slide(Box::p163_Lever1, across > 0 ? 1.0f : 0.0f);
            player.wait(0.4f);
            if (k == 1) player.look("first step");
        }
    });
    player.puzzle(1, [&] {
        // The wheels step on together, so they show their homes, the symbols on the cards, once they stand alike.
        // Holding one back for a step brings the others a step nearer to it. The marks under each wheel show where the
        // red lever (upper mark) and the blue one (lower mark) stand to pick it.
        const auto place = [&](size_t wheel) {
            return static_cast<int>(std::lround(player.see(Box::p82_CardWheelList.at(wheel)).pose * 4)) % 4;
        };
        const auto waitForStep = [&] {
            const int before = place(0);
            player.waitUntil("the wheels to step", [&] { return place(0) != before; });
            player.wait(0.1f);
        };
        const auto home = [&] { return place(0) == 0 && place(1) == 0 && place(2) == 0 && place(3) == 0; };
        const auto marks = player.drawn("p82", "pick");
        const auto pick = [&](size_t wheel) {
            const float x = player.see(Box::p82_CardWheelList.at(wheel)).pixel.x;
            std::vector<hx::play::Drawn> under;
            for (const auto& mark : marks) {
                if (std::abs(mark.pixel.x - x) < std::abs(marks[0].pixel.x - marks[2].pixel.x) / 2 + 1)
                    under.push_back(mark);
            }
            std::ranges::sort(under, [](const auto& a, const auto& b) { return a.pixel.y > b.pixel.y; });
            for (size_t lever = 0; lever < 2; ++lever) {
                const float end = under.at(lever).number();
                if (std::lround(player.see(Box::p82_LeverList.at(lever)).pose) != std::lround(end))
                    player.slide(Box::p82_LeverList.at(lever), end);
            }
        };
        bool first = true;
        for (size_t wheel = 1; wheel < Box::p82_CardWheelList.size(); ++wheel) {
            const int steps = (place(wheel) - place(0) + 4) % 4;
            if (steps == 0) continue;
            pick(wheel);
            waitForStep();
            player.tapQuickly(Box::p82_Button0);
            if (first) player.look("a wheel held");
            first = false;
            for (int step = 0; step < steps; ++step) waitForStep();
            // Home already: they have stopped, and the box turns away.
            if (home()) break;
            player.tapQuickly(Box::p82_Button0);
        }
        player.waitUntil("the wheels to come home",
                         [&] { return place(0) == 0 && place(1) == 0 && place(2) == 0 && place(3) == 0; });
    });
    player.puzzle(2, [&] {
        // Every lamp is stepped on as often as its bulbs show, the walls drawn, and the star last.
        player.lightEveryCap(Box::p138, Box::p138_PlayerLocList, Box::p138_Player);
    });
    player.openBox();
}

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "LevelBase61Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase61Parts;

namespace {

/// The signs beyond the big wheel's lamps, clockwise from the top: true for a lamp that is to be lit.
std::vector<bool> lampsToLight(const hx::play::Player& player) {
    std::vector<hx::play::Drawn> signs = player.drawn("p65", "lamp");
    const hx::Vec2 hub = player.see("p65_Valve").pixel;
    const auto clockwiseFromTop = [&](const hx::play::Drawn& sign) {
        const float angle = std::atan2(sign.pixel.x - hub.x, sign.pixel.y - hub.y);
        return angle < -0.01f ? angle + 2 * std::numbers::pi_v<float> : angle;
    };
    std::ranges::sort(signs, {}, clockwiseFromTop);
    std::vector<bool> lit;
    for (const hx::play::Drawn& sign : signs) lit.push_back(sign.number() == 1);
    return lit;
}

}  // namespace

HX_SOLUTION(Level61) {
    player.puzzle(0, [&] {
        // Turning clockwise lights the lamps that the pointer passes, and turning back lights none. So for each run of
        // lamps with rays, from the last before the top backwards: back to just before it, and forward over it.
        const std::vector<bool> lit = lampsToLight(player);
        const int lamps = static_cast<int>(lit.size());
        if (lamps != std::ssize(Box::p65_LedList)) player.fail("the lamp signs are not all in sight");
        float place = 0;  // Where the pointer stands, in lamps clockwise from the top.
        const auto lightTheRuns = [&] {
            for (int first = lamps - 1; first >= 0; --first) {
                if (!lit[first] || lit[(first + lamps - 1) % lamps]) continue;
                int run = 0;
                while (run < lamps && lit[(first + run) % lamps]) ++run;
                const float back = std::fmod(place - (static_cast<float>(first) - 0.5f) + 2.0f * lamps, lamps);
                player.turnBy("p65_Valve", -back / lamps);
                player.turnBy("p65_Valve", static_cast<float>(run) / lamps);
                place = static_cast<float>(first + run) - 0.5f;
            }
        };
        const auto aDarkOneIsLit = [&] {
            for (int k = 0; k < lamps; ++k) {
                if (!lit[k] && player.see(Box::p65_LedList[k]).pose > 0.5f) return true;
            }
            return false;
        };
        lightTheRuns();
        // The pointer starts on the top lamp, and a finger that wobbles as it takes hold lights it: the red button puts
        // them all out, and from between two lamps the runs are lit again.
        if (aDarkOneIsLit()) {
            player.tap("p65_ResButton0");
            lightTheRuns();
        }
    });
    player.puzzle(1, [&] {
        // Written out: the heights of the coaster's track are drawn as curves, with no clue to read.
        player.tapEach({"p101Tile04", "p101Tile00", "p101Tile09", "p101Tile10", "p101Tile11", "p101Tile07"});
    });
    player.puzzle(2, [&] {
        // Every lamp is stepped on as often as its bulbs show, the walls drawn, and the star last.
        player.lightEveryCap(Box::p123, Box::p123_PlayerLocList, Box::p123_Player);
    });
    player.openBox();
}

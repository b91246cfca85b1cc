#include <algorithm>
#include <cmath>
#include <numbers>

#include "LevelBase111Parts.h"
#include "playtest/Solution.h"

HX_COURSE(Level111, .button = "p169_Button0", .tracker = "p169Tracker", .rests = {0.355f, 0.761f})

namespace {

using namespace hx::play;

/// The quarters that the wheel must turn on to bring its star up: a turn on carries its signs clockwise, so they are
/// counted from the star round to the top.
int quartersToStar(Player& player, Part wheel) {
    const Vec2 hub = player.see(wheel).pixel;
    for (const Drawn& sign : player.drawn(wheel, "symbol")) {
        if (sign.value != "★") continue;
        const Vec2 off = sign.pixel - hub;
        const float clockwise = std::atan2(off.x, off.y) * 2 / std::numbers::pi_v<float>;
        return ((4 - static_cast<int>(std::lround(clockwise))) % 4 + 4) % 4;
    }
    player.fail("no star on the wheel");
}

}  // namespace

HX_SOLUTION(Level111) {
    player.puzzle(0, [&] { player.runCourse("Level111"); });
    player.puzzle(1, [&] {
        // Written out: the moves that bring every piece home, each turning it a quarter, are worked out here, not
        // searched for from the picture. The picture wants a ring: the red elbows on the top left and bottom right
        // corners, the blue ones on the other two, and the straight pieces along the edges, with the middle left free.
        // Each move turns a piece a quarter turn clockwise, so an elbow comes to its corner after a number of moves
        // that stands it the right way round; this order, found from the start, brings every piece home so.
        const auto move = [&](char way) {
            const bool rows = way == 'U' || way == 'D';
            player.slide(rows ? "p170_Lever0" : "p170_Lever1", way == 'U' || way == 'L' ? 0.0f : 1.0f);
            player.wait(0.4f);
        };
        const std::string_view moves[] = {"0D", "2R", "3U", "4U", "6L", "0D", "4R", "5R", "5L", "5R",
                                          "7U", "6L", "5D", "3D", "1R", "7U", "6U", "5L", "3D"};
        int picked = 0;
        for (size_t k = 0; k < std::size(moves); ++k) {
            const int piece = moves[k][0] - '0';
            if (piece != picked) {
                player.waitUntil("the piece to settle", [&] { return player.see({"p170_Tile", piece}).pose < 0.01f; });
                player.tap({"p170_Tile", piece});
                player.wait(0.3f);
                picked = piece;
            }
            move(moves[k][1]);
            if (k == 1) player.look("two moves");
        }
    });
    player.puzzle(2, [&] {
        // Under each valve its gearing: how many quarters one quarter of it turns the red wheel and the blue one. Find
        // how many quarters of each valve bring both stars up under their pointers, and turn them.
        std::vector<Drawn> gears = player.drawn("p157", "gear");
        std::ranges::sort(gears, {}, [](const Drawn& gear) { return gear.pixel.x; });
        const int need[2] = {quartersToStar(player, "p157_CardWheel0"), quartersToStar(player, "p157_CardWheel1")};
        const auto gear = [&](int valve, int wheel) { return static_cast<int>(gears.at(2 * valve + wheel).number()); };
        for (int turns = 0; turns < 64; ++turns) {
            const int n[3] = {turns % 4, turns / 4 % 4, turns / 16};
            const auto reaches = [&](int wheel) {
                int sum = 0;
                for (int v = 0; v < 3; ++v) sum += n[v] * gear(v, wheel);
                return sum % 4 == need[wheel];
            };
            if (!reaches(0) || !reaches(1)) continue;
            for (int v = 0; v < 3; ++v) {
                for (int quarter = 1; quarter <= n[v]; ++quarter) {
                    player.turnTo({"p157Valve", v}, static_cast<float>(quarter % 4) / 4);
                    player.waitUntilStill({"p157Valve", v});
                    if (v == 0 && quarter == 1) player.look("one quarter");
                }
            }
            break;
        }
    });
    player.openBox();
}

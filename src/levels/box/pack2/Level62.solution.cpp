#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <vector>

#include "LevelBase62Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase62Parts;

HX_SOLUTION(Level62) {
    player.puzzle(0, [&] {
        // Written out: the pieces of the poster that each tile bears are not yet read.
        // In each row one tile steps aside, into an empty place, while its neighbour moves over.
        player.tap("p50Tile4");
        player.look("picked");
        player.tap("p50Tile1");
        player.wait(0.4f);
        for (const int tile : {5, 4}) player.swap({"p50Tile", tile}, "p50Tile1");
        for (const int tile : {2, 3, 2}) player.swap({"p50Tile", tile}, "p50Tile0");
    });
    player.puzzle(1, [&] {
        // Each numbered row of the plaque is a route: the lever is let go on each of its balls in turn, from either
        // end, the rows one after the other. The rows together span the slot, from its first stop to its last.
        std::map<int, std::vector<float>> routes;
        float left = 1e9f, right = -1e9f;
        for (const std::string_view hint : Box::p56HintList) {
            const std::vector<Drawn> numerals = player.drawn(hint, "symbol");
            if (numerals.empty()) player.fail("a route bears no numeral");
            std::vector<float>& balls = routes[static_cast<int>(numerals.front().number())];
            for (const Drawn& ball : player.drawn(hint, "rest")) {
                balls.push_back(ball.pixel.x);
                left = std::min(left, ball.pixel.x);
                right = std::max(right, ball.pixel.x);
            }
            std::ranges::sort(balls);
        }
        const auto stopOf = [&](float x) { return std::round((x - left) / (right - left) * 4) / 4; };
        float at = player.see("p56Lever").pose;
        for (auto& [numeral, balls] : routes) {
            std::vector<float> stops;
            for (const float x : balls) stops.push_back(stopOf(x));
            if (std::abs(stops.back() - at) < 0.05f) std::ranges::reverse(stops);
            for (const float stop : stops) {
                if (std::abs(stop - at) > 0.05f) player.slide("p56Lever", stop);
                at = stop;
            }
            if (numeral == routes.begin()->first) player.look("first route");
        }
    });
    player.puzzle(2, [&] {
        // Written out: which of a column's tiles carries the serpent on is drawn as a curve, with no clue to read.
        player.tapEach({"p107Tile00", "p107Tile04", "p107Tile01", "p107Tile05", "p107Tile09", "p107Tile10",
                        "p107Tile14", "p107Tile03", "p107Tile07"});
    });
    player.openBox();
}

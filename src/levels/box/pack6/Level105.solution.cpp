#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include "LevelBase105Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase105Parts;

namespace {

using namespace hx::play;

/// Where the main lever and the three side levers stand.
using Stand = std::array<int, 4>;

/// The index of the part nearest to the pixel; `across` compares the distance along x alone.
template <class Parts>
size_t nearest(Player& player, const Parts& parts, Vec2 pixel, bool across = false) {
    size_t best = 0;
    float bestDistance = INFINITY;
    for (size_t k = 0; k < parts.size(); ++k) {
        const Vec2 at = player.see(parts[k]).pixel;
        const float apart = across ? std::abs(at.x - pixel.x) : distance(at, pixel);
        if (apart < bestDistance) bestDistance = apart, best = k;
    }
    return best;
}

/// The fewest single steps of one lever that bring the main lever to its last point. A side lever's stop that bears a
/// barred numeral keeps the main lever off the point of that numeral, and cannot be reached while it stands there.
std::vector<Stand> stepsToTop(const std::array<std::array<int, 3>, 3>& bars, int points) {
    const auto allowed = [&](const Stand& s) {
        for (int k = 0; k < 3; ++k) {
            if (bars[k][s[k + 1]] == s[0]) return false;
        }
        return true;
    };
    std::map<Stand, Stand> cameFrom;
    const Stand start{0, 0, 0, 0};
    std::deque<Stand> frontier{start};
    cameFrom[start] = start;
    while (!frontier.empty()) {
        const Stand at = frontier.front();
        frontier.pop_front();
        if (at[0] == points - 1) {
            std::vector<Stand> way;
            for (Stand back = at; back != start; back = cameFrom[back]) way.push_back(back);
            std::ranges::reverse(way);
            return way;
        }
        for (int lever = 0; lever < 4; ++lever) {
            for (const int step : {-1, 1}) {
                Stand next = at;
                next[lever] += step;
                if (next[lever] < 0 || next[lever] >= (lever == 0 ? points : 3) || !allowed(next)) continue;
                if (cameFrom.contains(next)) continue;
                cameFrom[next] = at;
                frontier.push_back(next);
            }
        }
    }
    return {};
}

}  // namespace

HX_SOLUTION(Level105) {
    player.puzzle(0, [&] {
        // The sign: one stroke of the finger through every button, never lifted. Row by row, there and back.
        std::vector<Vec2> buttons;
        for (const std::string_view button : Box::p73_ButtonList) buttons.push_back(player.see(button).pixel);
        std::ranges::sort(buttons, [](Vec2 a, Vec2 b) { return a.y > b.y; });
        std::vector<Vec2> stroke;
        for (size_t row = 0; row < 4; ++row) {
            std::vector<Vec2> line(buttons.begin() + 4 * row, buttons.begin() + 4 * row + 4);
            std::ranges::sort(line, [&](Vec2 a, Vec2 b) { return row % 2 ? a.x > b.x : a.x < b.x; });
            stroke.insert(stroke.end(), line.begin(), line.end());
        }
        player.draw(stroke, 2.5f);
        player.look("all in");
    });
    player.puzzle(1, [&] {
        // The numerals up the main lever's slot name its points. Over each stop of a side lever, a barred numeral: the
        // main lever cannot stand on that point while the side lever stands there.
        std::vector<std::string_view> mainPoints(Box::p152_Lever0PosList.begin(), Box::p152_Lever0PosList.end());
        std::vector<int> pointNumber(mainPoints.size(), -1);
        for (const auto& label : player.drawn("p152", "symbol")) {
            if (label.on != "p152") continue;
            pointNumber[nearest(player, mainPoints, label.pixel)] = static_cast<int>(label.number());
        }
        const std::array sides{Box::p152_Lever1PosList, Box::p152_Lever2PosList, Box::p152_Lever3PosList};
        std::array<std::array<int, 3>, 3> bars{};
        for (size_t k = 0; k < sides.size(); ++k) {
            for (const auto& badge : player.drawn(Box::p152_LeverFrameList[k], "bars")) {
                const int barred = static_cast<int>(badge.number());
                const auto point = std::ranges::find(pointNumber, barred) - pointNumber.begin();
                bars[k][nearest(player, sides[k], badge.pixel, true)] = static_cast<int>(point);
            }
        }
        const auto way = stepsToTop(bars, static_cast<int>(mainPoints.size()));
        if (way.empty()) player.fail("no way brings the main lever to the top");
        Stand at{0, 0, 0, 0};
        bool first = true;
        for (const Stand& next : way) {
            const auto lever = std::ranges::mismatch(at, next).in1 - at.begin();
            if (lever == 0) {
                player.dragThrough(Box::p152_Lever0, {mainPoints[next[0]]});
            } else {
                player.dragThrough(Box::p152_LeverList[lever], {sides[lever - 1][next[lever]]});
            }
            player.waitUntilStill(Box::p152_LeverList[lever]);
            if (first) player.look("first lever");
            first = false;
            at = next;
        }
    });
    player.puzzle(2, [&] {
        // Written out: one of the marked cells lies under a dotted tile at the start, so the marks in sight do not give
        // all three. The star tile alone moves at first, and takes along every dotted tile that it comes to touch.
        // Worked out on the board: one step right to pick up its neighbour, up to gather the top row, and the whole
        // heap walked down and across until it lies over all three red cells.
        player.swipe("R");
        player.look("first swipe");
        player.swipe("LUUDDDLDURUUDDD");
    });
    player.openBox();
}

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <sstream>
#include <vector>

#include "LevelBase82Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase82Parts;

namespace {

/// Seconds for the finger to go half a track.
constexpr float trackTime = 0.3f;

/// The stops of a lever that pass over each stretch as often as it asks, from the first stop: a search over where the
/// lever stands and how often each stretch has been passed.
std::vector<int> leverWalk(const std::array<int, 3>& passes) {
    using State = std::array<int, 4>;
    std::map<State, State> cameFrom;
    std::deque<State> open{{0, 0, 0, 0}};
    cameFrom[open.front()] = open.front();
    while (!open.empty()) {
        const State state = open.front();
        open.pop_front();
        if (state[1] == passes[0] && state[2] == passes[1] && state[3] == passes[2]) {
            std::vector<int> stops;
            for (State at = state; at != State{0, 0, 0, 0}; at = cameFrom[at]) stops.push_back(at[0]);
            std::ranges::reverse(stops);
            return stops;
        }
        for (const int step : {-1, 1}) {
            State next = state;
            next[0] += step;
            if (next[0] < 0 || next[0] > 3) continue;
            const int stretch = std::min(state[0], next[0]);
            if (++next[stretch + 1] > passes[stretch] || cameFrom.contains(next)) continue;
            cameFrom[next] = state;
            open.push_back(next);
        }
    }
    return {};
}

}  // namespace

HX_SOLUTION(Level82) {
    player.puzzle(0, [&] {
        // The tracks join the points; each plate goes along them to the point that shows its sign.
        std::vector<std::vector<int>> links(Box::p81_PlateLocList.size());
        for (const Drawn& link : player.drawn("p81", "link")) {
            std::istringstream ends(link.value);
            int one = 0, other = 0;
            ends >> one >> other;
            links.at(one).push_back(other);
            links.at(other).push_back(one);
        }
        const auto nearestPoint = [&](Vec2 pixel) {
            const auto nearest = std::ranges::min(Box::p81_PlateLocList, {}, [&](std::string_view point) {
                return distance(player.see(point).pixel, pixel);
            });
            return static_cast<int>(std::ranges::find(Box::p81_PlateLocList, nearest) - Box::p81_PlateLocList.begin());
        };
        const std::vector<Drawn> signs = player.drawn("p81", "symbol");
        const auto targetOf = [&](std::string_view plate) {
            const std::string sign = player.drawn(plate, "symbol").at(0).value;
            const auto mark = std::ranges::find_if(
                signs, [&](const Drawn& drawn) { return drawn.on == "p81" && drawn.value == sign; });
            if (mark == signs.end()) player.fail("no point shows the plate's sign");
            return nearestPoint(mark->pixel);
        };
        // The shortest way along the tracks, in one stroke, so that the finger does not let go on a point where
        // other plates lie. Halfway along each track the plate must ride under the finger: where it does not, no
        // track runs there, whatever is drawn.
        const auto bring = [&](std::string_view plate, int target) {
            const int start = nearestPoint(player.see(plate).pixel);
            std::vector<int> cameFrom(links.size(), -1);
            std::deque<int> open{start};
            cameFrom[start] = start;
            while (!open.empty()) {
                const int at = open.front();
                open.pop_front();
                for (const int next : links[at]) {
                    if (cameFrom[next] < 0) {
                        cameFrom[next] = at;
                        open.push_back(next);
                    }
                }
            }
            if (cameFrom[target] < 0) player.fail("no track leads to the plate's point");
            std::vector<int> way;
            for (int at = target; at != start; at = cameFrom[at]) way.push_back(at);
            way.push_back(start);
            std::ranges::reverse(way);
            player.grab(plate);
            const Vec2 grip = player.fingerPosition() - player.see(plate).pixel;
            for (size_t step = 1; step < way.size(); ++step) {
                const Vec2 from = player.see(Box::p81_PlateLocList[way[step - 1]]).pixel;
                const Vec2 to = player.see(Box::p81_PlateLocList[way[step]]).pixel;
                const Vec2 halfway = (from + to) * 0.5f;
                player.fingerGlide(halfway + grip, trackTime);
                player.wait(0.1f);
                if (distance(player.see(plate).pixel, halfway) > distance(from, to) / 4)
                    player.fail("the plate does not follow the drawn track");
                player.fingerGlide(to + grip, trackTime);
                player.wait(0.1f);
            }
            player.release();
        };
        std::vector<int> targets;
        for (const std::string_view plate : Box::p81_BigPlateList) targets.push_back(targetOf(plate));
        const auto isHome = [&](size_t plate) {
            return nearestPoint(player.see(Box::p81_BigPlateList[plate]).pixel) == targets[plate];
        };
        bool first = true;
        // A plate that a shake or the dark carried past its point goes round again.
        for (int round = 0; round < 3; ++round) {
            for (size_t plate = 0; plate < targets.size(); ++plate) {
                if (isHome(plate)) continue;
                bring(Box::p81_BigPlateList[plate], targets[plate]);
                if (first) player.look("first plate");
                first = false;
            }
        }
    });
    player.puzzle(1, [&] {
        // Around the trapdoors, with the walls as stops, to the star.
        player.slideToStar(Box::p117, Box::p117_PlayerLocList, Box::p117_Player);
    });
    player.puzzle(2, [&] {
        // Each string has a lamp for each pass over its stretch of the slot.
        std::array<int, 3> passes{};
        for (size_t string = 0; string < passes.size(); ++string) {
            const auto base = Box::p20LedBaseList[string];
            passes[string] = static_cast<int>(std::ranges::count_if(Box::p20LedList, [&](auto lamp) {
                return std::abs(player.see(lamp).pixel.x - player.see(base).pixel.x) < 8;
            }));
        }
        const std::vector<int> stops = leverWalk(passes);
        if (stops.empty()) player.fail("no walk of the lever lights every lamp");
        for (size_t k = 0; k < stops.size(); ++k) {
            player.slide("p20Lever1", static_cast<float>(stops[k]) / 3);
            if (k == 0) player.look("first pass");
        }
    });
    player.openBox();
}

#include <algorithm>
#include <cmath>
#include <deque>
#include <string_view>
#include <vector>

#include "LevelBase85Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase85Parts;

namespace {

using namespace hx::play;

/// The fewest presses that take the hand from `from` to `mark`, as indices of `turns`.
std::vector<size_t> pressesTo(int from, int mark, const std::vector<int>& turns) {
    const auto wrap = [](int degrees) { return (degrees % 360 + 360) % 360; };
    std::vector<int> cameBy(360, -1), cameFrom(360, -1);
    std::deque<int> frontier{wrap(from)};
    cameFrom[wrap(from)] = wrap(from);
    while (!frontier.empty()) {
        const int at = frontier.front();
        frontier.pop_front();
        if (at == wrap(mark)) {
            std::vector<size_t> presses;
            for (int back = at; back != wrap(from); back = cameFrom[back]) presses.push_back(cameBy[back]);
            std::ranges::reverse(presses);
            return presses;
        }
        for (size_t button = 0; button < turns.size(); ++button) {
            const int next = wrap(at + turns[button]);
            if (cameFrom[next] != -1) continue;
            cameFrom[next] = at;
            cameBy[next] = static_cast<int>(button);
            frontier.push_back(next);
        }
    }
    return {};
}

}  // namespace

HX_SOLUTION(Level85) {
    player.puzzle(0, [&] {
        // The eye runs the show. Each lamp stands over a stop of the lever: note the lamps in the order in which they
        // light, then let the lever rest under each in turn.
        std::vector<std::string_view> lamps(Box::p91LedList.begin(), Box::p91LedList.end());
        std::ranges::sort(lamps, {}, [&](std::string_view lamp) { return player.see(lamp).pixel.x; });
        player.tap("p91Button");
        player.waitUntil("the show to start", [&] { return player.see("p91Button").pose > 0.5f; });
        std::vector<size_t> shown;
        const auto note = [&] {
            for (size_t stop = 0; stop < lamps.size(); ++stop) {
                if (player.see(lamps[stop]).pose > 0.9f && (shown.empty() || shown.back() != stop)) {
                    shown.push_back(stop);
                }
            }
        };
        player.waitUntil("the first lamp", [&] {
            note();
            return !shown.empty();
        });
        player.look("show");
        player.waitUntil("the show to end", [&] {
            note();
            return player.see("p91Button").pose < 0.05f;
        });
        for (const size_t stop : shown) {
            player.slide("p91Lever", static_cast<float>(stop) / static_cast<float>(lamps.size() - 1));
            if (stop == shown.front()) player.look("first rest");
        }
    });
    player.puzzle(1, [&] {
        // Each button bears the degrees by which it turns the hand, and its arrow says which way. The hand must come to
        // the star, from the degree that the ticket over the dial gives before the first press.
        std::vector<int> turns;
        for (size_t k = 0; k < Box::p92ButtonList.size(); ++k) {
            const float degrees = player.drawn(Box::p92ButtonList[k], "symbol").at(0).number();
            const float way = player.drawn(Box::p92ButtBLightList[k], "turn").at(0).number();
            turns.push_back(static_cast<int>(std::lround(degrees * way)));
        }
        const int mark = static_cast<int>(std::lround(player.drawn("p92Frame0", "mark").at(0).number()));
        const int hand = static_cast<int>(std::lround(player.drawn("p92Frame0", "start").at(0).number()));
        const auto presses = pressesTo(hand, mark, turns);
        if (presses.empty()) player.fail("no presses bring the hand to the star");
        bool first = true;
        for (const size_t button : presses) {
            player.tap(Box::p92ButtonList[button]);
            player.waitUntilStill(Box::p92ButtonList[button]);
            if (first) player.look("first press");
            first = false;
        }
    });
    player.puzzle(2, [&] {
        // What the steered tile touches sticks to it; together they must cover the marked cells.
        player.gatherOverMarks("p21Frame", Box::p21TileList);
    });
    player.openBox();
}

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "LevelBase103Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase103Parts;
using hx::play::Drawn;

namespace {

/// The grid step from one cell to a neighbour, as a swipe. Pixels count upwards.
std::string swipeToward(hx::Vec2 from, hx::Vec2 to) {
    const hx::Vec2 way = to - from;
    if (std::abs(way.x) > std::abs(way.y)) return way.x > 0 ? "R" : "L";
    return way.y > 0 ? "U" : "D";
}

}  // namespace

HX_SOLUTION(Level103) {
    player.puzzle(0, [&] {
        // The numbered cells show through the open tiles; walk the solid tile over them in order, starting from the
        // end that is nearer.
        std::map<int, Vec2> numbered;
        for (const std::string_view mark : Box::p145SymbolList) {
            for (const Drawn& drawn : player.drawn(mark, "symbol"))
                numbered[static_cast<int>(drawn.number())] = drawn.pixel;
        }
        std::vector<Vec2> route;
        for (const auto& [number, pixel] : numbered) route.push_back(pixel);
        if (route.size() < 2) player.fail("the board shows no numbered cells");
        const Vec2 start = player.see(Box::p145Tile00).pixel;
        const auto steps = [&](Vec2 to) { return std::abs(to.x - start.x) + std::abs(to.y - start.y); };
        if (steps(route.back()) < steps(route.front())) std::ranges::reverse(route);
        const float pitch = length(route[1] - route[0]);
        bool first = true;
        for (const Vec2& cell : route) {
            for (int tries = 0; length(player.see(Box::p145Tile00).pixel - cell) > pitch / 2; ++tries) {
                if (tries == 6) player.fail("the tile does not get to the next numbered cell");
                player.swipe(swipeToward(player.see(Box::p145Tile00).pixel, cell));
            }
            if (first) player.look("on the first number");
            first = false;
        }
    });
    player.puzzle(1, [&] {
        // Under each lamp a strip for each lever, lit at the stops where that lever turns the lamp over: a lever moved
        // into or out of a lit stop flips it. At the start, with every lever at its foot, the lamps show that a lamp
        // burns while none, or two, of its levers stand in their lit stops. Above each lamp how it must end.
        constexpr size_t levers = Box::p146LeverList.size();
        constexpr size_t lamps = Box::p146LedList.size();
        std::array<std::array<std::vector<bool>, levers>, lamps> windows;
        std::array<bool, lamps> wanted{};
        for (size_t lamp = 0; lamp < lamps; ++lamp) {
            const std::string card = "p146Card" + std::to_string(lamp);
            wanted[lamp] = player.drawn(card, "lamp").at(0).number() > 0;
            for (const Drawn& cell : player.drawn(card, "cell")) {
                int lever = 0, stop = 0, lit = 0;
                if (std::sscanf(cell.value.c_str(), "%d %d %d", &lever, &stop, &lit) != 3)
                    player.fail("a strip unread");
                auto& strip = windows[lamp].at(lever);
                if (strip.size() <= static_cast<size_t>(stop)) strip.resize(stop + 1);
                strip[stop] = lit != 0;
            }
        }
        std::array<int, levers> stops{};
        int settings = 1;
        for (size_t lever = 0; lever < levers; ++lever) {
            stops[lever] = static_cast<int>(windows[0][lever].size());
            settings *= stops[lever];
        }
        const auto fits = [&](const std::array<int, levers>& at) {
            for (size_t lamp = 0; lamp < lamps; ++lamp) {
                int inside = 0;
                for (size_t lever = 0; lever < levers; ++lever) inside += windows[lamp][lever][at[lever]] ? 1 : 0;
                if ((inside % 2 == 0) != wanted[lamp]) return false;
            }
            return true;
        };
        std::array<int, levers> at{};
        bool found = false;
        for (int code = 0; code < settings && !found; ++code) {
            for (int rest = code, lever = 0; lever < static_cast<int>(levers); rest /= stops[lever], ++lever)
                at[lever] = rest % stops[lever];
            found = fits(at);
        }
        if (!found) player.fail("no setting of the levers shows the marks");
        bool first = true;
        for (size_t lever = 0; lever < levers; ++lever) {
            const float place = static_cast<float>(at[lever]) / static_cast<float>(stops[lever] - 1);
            if (std::abs(player.see(Box::p146LeverList[lever]).pose - place) < 0.05f) continue;
            player.slide(Box::p146LeverList[lever], place);
            if (first) player.look("first lever");
            first = false;
        }
    });
    player.puzzle(2, [&] {
        // Each marked cell shows how the tile must lie when it lands there: its face, and which way up. The strip shows
        // how a swipe moves it: right it rolls to its other face, down head over heels to its other face upside down,
        // left and up it only slides. A landing bars the cell, and the next tile comes out of the hatch as it first
        // lay; a barred cell that walls off a mark still to be landed on would leave that mark out of reach.
        std::vector<hx::Vec2> cells;
        for (const auto tile : Box::p147TileList) cells.push_back(player.see(tile).pixel);
        const float spacing = hx::distance(cells[0], cells[1]);
        const auto cellAt = [&](hx::Vec2 pixel) {
            const auto nearest =
                std::ranges::min_element(cells, {}, [&](hx::Vec2 cell) { return hx::distance(cell, pixel); });
            return hx::distance(*nearest, pixel) < spacing * 0.3f ? static_cast<int>(nearest - cells.begin()) : -1;
        };
        const int count = static_cast<int>(cells.size());
        // A mark's face counts 2 for the other face and 1 for upside down.
        std::vector<int> wanted(count, -1);
        for (const auto& face : player.drawn("p147Frame", "face")) {
            if (const int cell = cellAt(face.pixel); cell >= 0) wanted[cell] = static_cast<int>(face.number());
        }
        std::vector<int> marks;
        for (int cell = 0; cell < count; ++cell) {
            if (wanted[cell] >= 0) marks.push_back(cell);
        }
        const auto entry = static_cast<int>(
            std::ranges::min_element(
                cells, {}, [&](hx::Vec2 cell) { return hx::distance(cell, player.see(Box::p147Spawner).pixel); }) -
            cells.begin());
        const auto neighbour = [&](int cell, hx::Vec2 step) {
            return cellAt({cells[cell].x + step.x * spacing, cells[cell].y + step.y * spacing});
        };
        struct Move {
            char letter;
            hx::Vec2 step;
            int turn;  // what a swipe that way adds to the face
        };
        const std::vector<Move> moves{{'L', {-1, 0}, 0}, {'R', {1, 0}, 2}, {'U', {0, 1}, 0}, {'D', {0, -1}, 1}};
        const auto barred = [&](int cell, int landed) {
            const auto mark = std::ranges::find(marks, cell) - marks.begin();
            return mark < static_cast<long>(marks.size()) && (landed >> mark & 1);
        };
        // Every mark not landed on can still be reached from the hatch.
        const auto allInReach = [&](int landed) {
            std::vector<bool> seen(count, false);
            std::vector<int> open{entry};
            seen[entry] = true;
            while (!open.empty()) {
                const int at = open.back();
                open.pop_back();
                for (const Move& move : moves) {
                    const int to = neighbour(at, move.step);
                    if (to < 0 || seen[to] || barred(to, landed)) continue;
                    seen[to] = true;
                    open.push_back(to);
                }
            }
            for (size_t mark = 0; mark < marks.size(); ++mark) {
                if (!(landed >> mark & 1) && !seen[marks[mark]]) return false;
            }
            return true;
        };
        // Search the fewest swipes over (cell, face, marks landed).
        struct State {
            int cell, face, landed;
        };
        const auto key = [&](const State& state) { return (state.landed * 4 + state.face) * count + state.cell; };
        std::vector<std::optional<std::pair<int, char>>> cameFrom(count * 4 << marks.size());
        std::vector<State> queue{{entry, 0, 0}};
        cameFrom[key(queue[0])] = std::pair{-1, ' '};
        const int all = (1 << marks.size()) - 1;
        std::optional<State> done;
        for (size_t next = 0; next < queue.size() && !done; ++next) {
            const State at = queue[next];
            for (const Move& move : moves) {
                State to{neighbour(at.cell, move.step), at.face ^ move.turn, at.landed};
                if (to.cell < 0 || barred(to.cell, at.landed)) continue;
                if (wanted[to.cell] == to.face) {
                    const int mark = static_cast<int>(std::ranges::find(marks, to.cell) - marks.begin());
                    to = {entry, 0, at.landed | 1 << mark};
                    if (!allInReach(to.landed)) continue;
                }
                if (cameFrom[key(to)]) continue;
                cameFrom[key(to)] = std::pair{key(at), move.letter};
                queue.push_back(to);
                if (to.landed == all) done = to;
            }
        }
        if (!done) player.fail("no order of swipes lands the tile on every mark");
        std::string swipes;
        for (int at = key(*done); cameFrom[at]->first >= 0; at = cameFrom[at]->first)
            swipes.insert(0, 1, cameFrom[at]->second);
        // Play it landing by landing: a landing ends where the next tile comes out.
        std::string landing;
        int face = 0, cell = entry, landed = 0;
        for (const char letter : swipes) {
            const Move& move = *std::ranges::find(moves, letter, &Move::letter);
            landing += letter;
            cell = neighbour(cell, move.step);
            face ^= move.turn;
            if (wanted[cell] == face) {
                player.swipe(landing);
                player.look(landing);
                player.wait(0.6f);
                landing.clear();
                cell = entry;
                face = 0;
                ++landed;
            }
        }
        if (landed != static_cast<int>(marks.size())) player.fail("the swipes do not land on every mark");
    });
    player.openBox();
}

/*
 * Ties scene names to their solutions, runs the right one for a scene, and offers searches that
 * work out moves for several kinds of puzzle. The registries are filled through the `register`
 * functions and read by `Solutions`, whose `follow` readies the player and hands the solution a
 * view of it. The searches stand apart from the registries: they take a plain description of a
 * board or of cards, and return the moves, or nothing when there are none.
 */
#include "playtest/Solution.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <ranges>
#include <set>

#include "framework/LevelBase.h"
#include "game/Game.h"
#include "playtest/Solutions.h"

namespace hx {
namespace {

// The map is made on first use, so a registration that runs during static initialisation finds it
// ready, whatever order the files are initialised in. The registries below work the same way.
auto& solutions() {
    static std::map<std::string, play::Solution> byScene;
    return byScene;
}

auto& duoSolutions() {
    static std::map<std::string, play::DuoSolution> byScene;
    return byScene;
}

auto& endless() {
    static std::set<std::string> scenes;
    return scenes;
}

auto& ingredientsFound() {
    static std::set<std::string> scenes;
    return scenes;
}

}  // namespace

namespace {

// A depth-first search with undo. `arrivals` holds how often each cell has still to be entered,
// and `swipes` the way so far. Both `walled` and `arrivals` are references, so they must outlive
// the walk.
struct Walk {
    int columns, rows;
    const std::function<bool(int, int)>& walled;
    std::vector<int>& arrivals;
    int end;
    std::string swipes;

    // Cells are numbered row by row: with 4 columns, cell 6 is row 1, column 2, and 'D' leads to
    // 10. The edge and a wall both give -1, and an empty `walled` means there are no walls.
    int next(int cell, char way) const {
        const int row = cell / columns, column = cell % columns;
        int to = -1;
        if (way == 'L' && column > 0) to = cell - 1;
        if (way == 'R' && column < columns - 1) to = cell + 1;
        if (way == 'U' && row > 0) to = cell - columns;
        if (way == 'D' && row < rows - 1) to = cell + columns;
        return to >= 0 && !(walled && walled(cell, to)) ? to : -1;
    }

    bool from(int cell, int left) {
        if (left == 0) return true;
        for (const char way : std::string_view("LRUD")) {
            const int to = next(cell, way);
            // `end` may be entered only by the last move. A value that is no cell's number lifts
            // that rule.
            if (to < 0 || arrivals[to] == 0 || (to == end && left > 1)) continue;
            --arrivals[to];
            swipes.push_back(way);
            if (from(to, left - 1)) return true;
            // The way led nowhere, so the swipe and the arrival are both taken back before the
            // next direction is tried.
            swipes.pop_back();
            ++arrivals[to];
        }
        return false;
    }
};

}  // namespace

std::optional<std::string> play::walkArrivals(int columns, int start, std::vector<int> arrivals,
                                              const std::function<bool(int, int)>& walled, int end) {
    int left = 0;
    // The sum is the number of moves, as every move uses up one arrival. The start is not counted
    // as one: for a single row {0, 1, 1} from cell 0 the answer is "RR".
    for (const int each : arrivals) left += each;
    Walk walk{columns, static_cast<int>(arrivals.size()) / columns, walled, arrivals, end, {}};
    if (!walk.from(start, left)) return std::nullopt;
    return walk.swipes;
}

std::string play::swipeToward(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    // The longer axis decides and a tie goes to the vertical, so a way of (3, 3) gives "U". Here y
    // grows upward.
    if (std::abs(way.x) > std::abs(way.y)) return way.x > 0 ? "R" : "L";
    return way.y > 0 ? "U" : "D";
}

std::optional<std::vector<std::string>> play::rollLandings(const std::vector<int>& wanted, int entry,
                                                           std::span<const Roll> rolls,
                                                           const std::function<int(int, char)>& neighbour) {
    std::vector<int> marks;
    for (int cell = 0; cell < std::ssize(wanted); ++cell) {
        // A value of 0 or more marks a cell and names the face with which the tile has to land
        // there.
        if (wanted[cell] >= 0) marks.push_back(cell);
    }
    const int cells = static_cast<int>(wanted.size());
    // A breadth-first search over (cell, face, marks landed).
    struct State {
        int cell, face, landed;
    };
    // Each state gets its own index: with 12 cells, landed 1, face 2 and cell 5 give (1 * 4 + 2) *
    // 12 + 5 = 77. This needs faces from 0 to 3.
    const auto key = [&](const State& state) { return (state.landed * 4 + state.face) * cells + state.cell; };
    // The table doubles with each mark: 12 cells and 3 marks take 48 << 3 = 384 entries. An empty
    // entry is a state not yet reached.
    std::vector<std::optional<std::pair<int, char>>> cameFrom(cells * 4 << marks.size());
    std::vector<State> queue{{entry, 0, 0}};
    cameFrom[key(queue[0])] = std::pair{-1, ' '};
    const int all = (1 << marks.size()) - 1;
    std::optional<State> done;
    for (size_t next = 0; next < queue.size() && !done; ++next) {
        // This has to be a copy, since the `push_back` below may move the queue's storage.
        const State at = queue[next];
        for (const Roll& roll : rolls) {
            State to{neighbour(at.cell, roll.swipe), at.face ^ roll.turn, at.landed};
            if (to.cell < 0) continue;
            const auto mark = std::ranges::find(marks, to.cell) - marks.begin();
            const bool isMark = mark < std::ssize(marks);
            // A tile that has landed stays on its mark and blocks the cell for those that follow.
            if (isMark && (at.landed >> mark & 1)) continue;
            // With the right face the tile lands and a new one starts at the entry with face 0.
            // With a wrong face it just rolls on over the mark.
            if (isMark && wanted[to.cell] == to.face) to = {entry, 0, at.landed | 1 << mark};
            if (cameFrom[key(to)]) continue;
            cameFrom[key(to)] = std::pair{key(at), roll.swipe};
            queue.push_back(to);
            if (to.landed == all) done = to;
        }
    }
    if (!done) return std::nullopt;
    // Walk back, and cut the swipes where the tile lands and comes out anew.
    std::vector<std::string> landings;
    std::string swipes;
    for (int at = key(*done); cameFrom[at]->first >= 0; at = cameFrom[at]->first) {
        const auto landedIn = [&](int state) { return state / (cells * 4); };
        // A change in the landed bits means this swipe ended a landing, so a new string is opened
        // in front. The walk runs backward from the final landing, so with a mark on the board the
        // first string exists before a swipe is put into it.
        if (landedIn(at) != landedIn(cameFrom[at]->first)) landings.insert(landings.begin(), "");
        landings.front().insert(0, 1, cameFrom[at]->second);
    }
    return landings;
}

play::LeverCards play::LeverCards::read(Player& player, std::span<const std::string> cards) {
    LeverCards read;
    for (const std::string& card : cards) {
        read.wanted.push_back(player.drawn(card, "lamp").at(0).number() > 0);
        auto& strips = read.lit.emplace_back();
        for (const Drawn& cell : player.drawn(card, "cell")) {
            int lever = 0, stop = 0, lit = 0;
            if (std::sscanf(cell.value.c_str(), "%d %d %d", &lever, &stop, &lit) != 3) player.fail("a strip unread");
            // The strips grow as needed, so the cells may be drawn in any order.
            if (std::ssize(strips) <= lever) strips.resize(lever + 1);
            auto& strip = strips[lever];
            if (std::ssize(strip) <= stop) strip.resize(stop + 1);
            strip[stop] = lit != 0;
        }
    }
    return read;
}

// Tries the settings one after another until each wanted lamp has an even number of lit stops and
// each other lamp an odd number. The first card sets the count of levers and stops, and `at`
// throws if another card has fewer.
std::optional<std::vector<int>> play::LeverCards::evenSetting() const {
    if (lit.empty()) return std::nullopt;
    const size_t levers = lit[0].size();
    int settings = 1;
    for (const auto& strip : lit[0]) settings *= static_cast<int>(strip.size());
    std::vector<int> at(levers);
    for (int code = 0; code < settings; ++code) {
        // The code is read as a number whose digits are the stops. With strips of 3 and 4 stops
        // there are 12 settings, and code 7 puts lever 0 at 7 % 3 = 1 and lever 1 at 2.
        for (int rest = code, lever = 0; lever < static_cast<int>(levers); ++lever) {
            const int stops = static_cast<int>(lit[0][lever].size());
            at[lever] = rest % stops;
            rest /= stops;
        }
        const bool fits = std::ranges::all_of(std::views::iota(size_t{0}, lit.size()), [&](size_t lamp) {
            int inside = 0;
            for (size_t lever = 0; lever < levers; ++lever) inside += lit[lamp].at(lever).at(at[lever]) ? 1 : 0;
            return (inside % 2 == 0) == wanted[lamp];
        });
        if (fits) return at;
    }
    return std::nullopt;
}

bool play::registerSolution(std::string scene, Solution solution) {
    // The first registration for a scene stands; a second changes nothing and returns false.
    return solutions().emplace(std::move(scene), solution).second;
}

bool play::registerDuoSolution(std::string scene, DuoSolution solution) {
    return duoSolutions().emplace(std::move(scene), solution).second;
}

bool play::registerIngredientsFound(std::string scene) {
    return ingredientsFound().insert(std::move(scene)).second;
}

bool Solutions::startsWithIngredients(const std::string& scene) {
    return ingredientsFound().contains(scene);
}

bool play::registerEndless(std::string scene) {
    return endless().insert(std::move(scene)).second;
}

std::vector<std::string> Solutions::scenes() {
    std::vector<std::string> names;
    for (const auto& [name, solution] : solutions()) {
        if (name != Game::MenuSceneName) names.push_back(name);
    }
    // The map yields the names in alphabetical order and the stable sort keeps that among equal
    // lengths, so "Level2" comes before "Level10".
    std::ranges::stable_sort(names, {}, &std::string::size);
    return names;
}

std::vector<std::string> Solutions::duoScenes() {
    std::vector<std::string> names;
    for (const auto& [name, solution] : duoSolutions()) names.push_back(name);
    std::ranges::stable_sort(names, {}, &std::string::size);
    return names;
}

bool Solutions::isEndless(const std::string& scene) {
    return endless().contains(scene);
}

bool Solutions::isDuo(const std::string& scene) {
    return duoSolutions().contains(scene);
}

void Solutions::followDuo(const std::string& scene, Player& player, play::Seat seat) {
    const auto found = duoSolutions().find(scene);
    if (found == duoSolutions().end()) throw PlayFailure("it has no two-player solution");
    player.standBoxOnTable(seat != play::Seat::Partner);
    play::Player view(player);
    found->second(view, seat);
}

void Solutions::follow(const std::string& scene, Player& player) {
    // The two-player registry is asked first, so a scene found in both is played by its two-player
    // solution, with one player alone.
    if (isDuo(scene)) return followDuo(scene, player, play::Seat::Alone);
    const auto found = solutions().find(scene);
    if (found == solutions().end()) throw PlayFailure("it has no solution");
    player.lightsShowProgress = endless().contains(scene);
    if (Player::isOnTable()) player.standBoxOnTable(true);
    play::Player view(player);
    found->second(view);
}

}  // namespace hx

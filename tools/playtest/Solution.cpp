#include "playtest/Solution.h"

#include <map>

#include "framework/LevelBase.h"
#include "game/Game.h"
#include "playtest/Solutions.h"

namespace hx {
namespace {

auto& solutions() {
    static std::map<std::string, play::Solution> byScene;
    return byScene;
}

}  // namespace

namespace {

struct Walk {
    int columns, rows;
    const std::function<bool(int, int)>& walled;
    std::vector<int>& arrivals;
    std::string swipes;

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
            if (to < 0 || arrivals[to] == 0) continue;
            --arrivals[to];
            swipes.push_back(way);
            if (from(to, left - 1)) return true;
            swipes.pop_back();
            ++arrivals[to];
        }
        return false;
    }
};

}  // namespace

std::optional<std::string> play::walkArrivals(int columns, int start, std::vector<int> arrivals,
                                              const std::function<bool(int, int)>& walled) {
    int left = 0;
    for (const int each : arrivals) left += each;
    Walk walk{columns, static_cast<int>(arrivals.size()) / columns, walled, arrivals, {}};
    if (!walk.from(start, left)) return std::nullopt;
    return walk.swipes;
}

bool play::registerSolution(std::string scene, Solution solution) {
    return solutions().emplace(std::move(scene), solution).second;
}

std::vector<std::string> Solutions::scenes() {
    std::vector<std::string> names;
    for (const auto& [name, solution] : solutions()) {
        if (name != Game::MenuSceneName) names.push_back(name);
    }
    std::ranges::stable_sort(names, {}, &std::string::size);
    return names;
}

void Solutions::follow(const std::string& scene, Player& player) {
    const auto found = solutions().find(scene);
    if (found == solutions().end()) throw PlayFailure("it has no solution");
    play::Player view(player);
    found->second(view);
}

void Solutions::play(const std::string& scene, Player& player) {
    follow(scene, player);
    // The verdict may look at the rules; the solution could not.
    if (!LevelBase::levelCompleted) throw PlayFailure("the solution ends before the level does");
    const Element* plate = Part::find("ItemPlatePickup");
    if (plate && plate->visible) throw PlayFailure("the jigsaw plate was left behind");
}

}  // namespace hx

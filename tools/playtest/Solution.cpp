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

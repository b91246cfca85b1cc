#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playtest/Player.h"
#include "playtest/Solution.h"

namespace hx {

/// How a player wins each scene. The solutions themselves see only `playtest/Solution.h`.
struct Solutions {
    /// In the order of their numbers. The menu's box is played by MenuVisitor.
    static std::vector<std::string> scenes();
    /// Plays the running scene to its end, and checks that nothing was left behind. Throws PlayFailure.
    static void play(const std::string& scene, Player& player);
    /// Plays the scene's solution, and does not check the end.
    static void follow(const std::string& scene, Player& player);

    /// The two-player boxes, in the order of their numbers. `solve` plays one alone on the table, `duo` with two games.
    static std::vector<std::string> duoScenes();
    static bool isDuo(const std::string& scene);
    /// A scene that a player reaches with every secret ingredient of the cages found, as its save must hold.
    static bool startsWithIngredients(const std::string& scene);
    /// A box that never ends by design, which is won once every puzzle is finished.
    static bool isEndless(const std::string& scene);
    /// Plays the two-player box's solution from the seat, once the box stands on the table, and does not check the end.
    static void followDuo(const std::string& scene, Player& player, play::Seat seat);
    /// What keeps the running scene from being won, by `who` played it: the level has not finished, or in a scene
    /// that never ends, a puzzle is not finished. Empty once it is won.
    static std::string unwon(const std::string& scene, std::string_view who);
};

}  // namespace hx

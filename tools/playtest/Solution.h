#pragma once

#include <string>
#include <vector>

#include "playtest/Player.h"

namespace hx {

/// How a player wins each scene.
struct Solutions {
    using Solution = void (*)(Player&);

    static bool add(std::string scene, Solution solution);
    /// In the order of their numbers.
    static std::vector<std::string> scenes();
    /// Plays the running scene to its end, and checks that nothing was left behind. Throws PlayFailure.
    static void play(const std::string& scene, Player& player);
};

}  // namespace hx

/// Opens the body of a scene's solution, in which `player` is the Player.
#define HX_SOLUTION(Scene)                                                                        \
    using namespace hx;                                                                           \
    static void solve##Scene(Player& player);                                                     \
    [[maybe_unused]] static const bool registered##Scene = Solutions::add(#Scene, &solve##Scene); \
    static void solve##Scene(Player& player)

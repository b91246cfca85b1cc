#include <cmath>
#include <vector>

#include "LevelBase110Parts.h"
#include "playtest/Solution.h"

namespace {

using Box = hx::LevelBase110Parts;

constexpr int places = 6, columns = 6;

/// How far the window is past place `place`, in turns, from -0.5 to 0.5.
float pastPlace(const hx::play::Player& player, int place) {
    const float pose = player.see("p173MaskRotator").pose;
    return std::fmod(pose - static_cast<float>(place) / places + 1.5f, 1.0f) - 0.5f;
}

int litCount(const hx::play::Player& player) {
    int lit = 0;
    for (const std::string_view led : Box::p161LedList) lit += player.see(led).pose > 0.5f ? 1 : 0;
    return lit;
}

}  // namespace

HX_SOLUTION(Level110) {
    player.puzzle(0, [&] {
        // The places carry the order in which the button is held at them.
        std::vector<int> placeOf(places, -1);
        for (int place = 0; place < places; ++place) {
            const auto numbers = player.drawn(Box::p173TextList.at(place), "symbol");
            if (numbers.empty()) player.fail("a place of the window shows no number");
            placeOf.at(static_cast<size_t>(numbers.at(0).number()) - 1) = place;
        }
        // Held from just before the window comes to a place (nearer it than the place before, and early enough for a
        // slow hand) until it is over the place's middle; once the last place counts, it stops. Whatever holds the
        // player up may spoil the order, which is then played again.
        for (int round = 0; player.see(Box::GemShard0).pose == 0; ++round) {
            if (round == 3) player.fail("the order never counts");
            for (const int place : placeOf) {
                player.waitUntilFree();
                player.waitUntil("the window nearing its place", [&] {
                    const float past = pastPlace(player, place);
                    return past > -0.078f && past < -0.06f;
                });
                float last = -1;
                player.holdUntil("p173PnHButton0", [&] {
                    const float past = pastPlace(player, place), pose = player.see("p173MaskRotator").pose;
                    const bool stopped = pose == last;
                    last = pose;
                    return past >= 0.01f || stopped;
                });
                player.look("window");
            }
            player.wait(1);
        }
    });
    player.puzzle(1, [&] {
        // The stars of each column say how many lamps it wants; drops fill the columns from the right.
        std::vector<int> wanted(columns);
        for (int cell = 0; cell < std::ssize(Box::p161YellowList); ++cell) {
            if (player.see(Box::p161YellowList[cell]).shown) ++wanted.at(cell % columns);
        }
        for (int column = columns - 1; column >= 0; --column) {
            if (litCount(player) != wanted[column]) {
                player.holdUntil("p161Button0", [&] { return litCount(player) == wanted[column]; });
            }
            player.look("count");
            player.slide("p161Lever", 1);
            player.wait(0.3f);
        }
    });
    player.puzzle(2, [&] {
        // The lattice is to be drawn in one stroke.
        player.strokeThrough(Box::p168ButtonList, Box::p168PathList);
    });
    player.openBox();
}

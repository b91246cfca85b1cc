#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "LevelBase121Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase121Parts;

namespace {

using hx::play::Player;

bool isLit(Player& player, std::string_view part) {
    return player.see(part).pose > 0.5f;
}

/// Held, the small button opens the doors over the order of the six symbols: the player reads it, lets go, and
/// presses the buttons that bear them in that order.
void pressInTheHiddenOrder(Player& player) {
    player.look("doors shut");
    std::vector<std::string> order;
    bool opening = false;
    player.holdUntil(Box::p195RndButton0, [&] {
        if (player.see(Box::p195hint0).pose > 0.3f && !std::exchange(opening, true)) player.look("the doors opening");
        if (player.see(Box::p195hint0).pose < 1 || player.see(Box::p195hint1).pose < 1) return false;
        player.look("doors open");
        for (const auto& symbol : player.drawnLeftToRight(Box::p195Canals0, "symbol")) order.push_back(symbol.value);
        return true;
    });
    if (order.size() != Box::p195ButtonList.size()) player.fail("the doors show no order of six");
    player.look("let go");
    for (const std::string& symbol : order) {
        player.tap(player.bearerOf(Box::p195ButtonList, symbol));
        player.look("pressed");
    }
}

/// The start button lights the rings of two buttons; both pressed, the next two light.
void pressThePairs(Player& player) {
    player.look("pairs dark");
    // Held a moment, so that the finger is seen on it: it stays down once pressed.
    int framesHeld = 0;
    player.holdUntil(Box::p194RndButton0, [&] {
        if (++framesHeld == 18) player.look("the start button pressed");
        return framesHeld >= 30;
    });
    player.look("started");
    for (int pair = 0; pair < 3; ++pair) {
        std::vector<std::string_view> lit;
        player.waitUntil("two rings to light", [&] {
            lit.clear();
            for (size_t k = 0; k < Box::p194ButtBlightList.size(); ++k) {
                if (isLit(player, Box::p194ButtBlightList[k])) lit.push_back(Box::p194ButtonList[k]);
            }
            return lit.size() == 2;
        });
        player.look(pair == 0 ? "first pair lit" : "next pair lit");
        // Each held until it has been in for a moment: on the partner's device the leader's word may hold a button
        // back for a little while, and pressed there, the leader's device must see it in to count it.
        for (const std::string_view button : lit) {
            int framesIn = 0;
            player.holdUntil(button, [&] {
                if (framesIn == 10) player.look("a lit button pressed");
                return (player.see(button).pose >= 1 ? ++framesIn : 0) >= 20;
            });
        }
        // The rings of the next pair light once the leader's device has counted this one.
        player.waitUntil("the pair to be counted", [&] {
            return std::ranges::none_of(lit, [&](std::string_view button) {
                const size_t k =
                    static_cast<size_t>(std::ranges::find(Box::p194ButtonList, button) - Box::p194ButtonList.begin());
                return isLit(player, Box::p194ButtBlightList[k]);
            });
        });
        if (pair == 2) player.look("pairs done");
    }
}

}  // namespace

HX_DUO_SOLUTION(Level121) {
    // Either player may press anything here; with two, the leader takes the order behind the doors and the partner
    // the pairs.
    if (seat != Seat::Partner) player.puzzle(0, [&] { pressInTheHiddenOrder(player); });
    if (seat != Seat::Leader) player.puzzle(1, [&] { pressThePairs(player); });
    if (seat == Seat::Partner) {
        // The other player's side, its order pressed and its gem gone, before the crank comes out.
        player.walkToFace(Box::p195Frame0);
        player.stepNear();
        player.waitUntil(
            "the other side's gem", [&] { return player.see(Box::GemShard0).pose >= 1; }, 90);
        player.look("the other side done");
        return player.watchOpening();
    }
    if (seat == Seat::Leader) {
        player.waitUntil(
            "the partner's gem", [&] { return player.see(Box::GemShard1).pose >= 1; }, 90);
    }
    player.openBox();
}

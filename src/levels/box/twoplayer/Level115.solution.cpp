#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string_view>
#include <utility>

#include "LevelBase115Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase115Parts;

namespace {

using hx::play::Player;

/// The parts of one player's half: the leader's are marked P1 and the partner's P2.
struct Half {
    std::array<std::string_view, 3> levers, leds, lineButtons, lineRings;
    std::array<std::string_view, 9> buttons, rings;
};

constexpr Half leaderHalf{Box::p182_P1LeverList,     Box::p182P1LedList,    Box::p183P1ButtonList,
                          Box::p183P1ButtBlightList, Box::p181P1ButtonList, Box::p181P1ButtBlightList};
constexpr Half partnerHalf{Box::p182_P2LeverList,     Box::p182P2LedList,    Box::p183P2ButtonList,
                           Box::p183P2ButtBlightList, Box::p181P2ButtonList, Box::p181P2ButtBlightList};

/// How long the partner holds each button that it tries, and how many tries it makes.
constexpr float tryingSeconds = 1.2f;
constexpr int triesAtTheWires = 40;

bool isLit(Player& player, std::string_view part) {
    return player.see(part).pose > 0.5f;
}

/// Wraps the test of when to let go so that it also looks once, a moment after the finger went down.
std::function<bool()> lookingOnce(Player& player, std::string_view label, std::function<bool()> isTime) {
    return [&player, label, isTime = std::move(isTime), held = 0.0f, looked = false]() mutable {
        held += 1 / 60.0f;
        if (held > 0.3f && !std::exchange(looked, true)) player.look(label);
        return isTime();
    };
}

}  // namespace

HX_DUO_SOLUTION(Level115) {
    if (seat == Seat::Alone) player.fail("every puzzle of this box needs two players, one at each half");
    const bool leads = seat == Seat::Leader;
    const Half& half = leads ? leaderHalf : partnerHalf;

    player.puzzle(0, [&] {
        // Each lever lights its lamp only while the partner's lever under the same lamp is held down too: both
        // players take the levers from left to right, and hold each down until its lamp lights.
        for (int lever = 0; lever < 3; ++lever) {
            player.pullAndHold(
                half.levers[lever], 1,
                lookingOnce(player, "a lever held down", [&] { return isLit(player, half.leds[lever]); }), 60);
            player.look(lever == 0 ? "first lamp" : lever == 1 ? "second lamp" : "lamps lit");
        }
    });
    player.puzzle(1, [&] {
        // A wire joins each button to one of the partner's, and a button held down together with its partner's
        // locks, and its ring lights. Each player sees only their own end of the wires, and two of them meet in the
        // middle: the leader holds each button from the top until its ring lights, and meanwhile the partner tries
        // theirs in turn, a moment each, until one locks.
        if (leads) {
            for (int row = 0; row < 3; ++row) {
                player.holdUntil(half.lineButtons[row], lookingOnce(player, "a button held down", [&] {
                                     return isLit(player, half.lineRings[row]);
                                 }));
                player.look(row == 0 ? "first row locked" : row == 1 ? "second row locked" : "rows locked");
            }
            return;
        }
        for (int tries = 0; tries < triesAtTheWires; ++tries) {
            const auto open =
                std::ranges::find_if(half.lineRings, [&](std::string_view ring) { return !isLit(player, ring); });
            if (open == half.lineRings.end()) return;
            // The next open button after the one tried last.
            const int row = static_cast<int>((open - half.lineRings.begin() + tries) % 3);
            if (isLit(player, half.lineRings[row])) continue;
            float held = 0;
            player.holdUntil(half.lineButtons[row], lookingOnce(player, "a button held down", [&] {
                                 held += 1 / 60.0f;
                                 return isLit(player, half.lineRings[row]) || held > tryingSeconds;
                             }));
            if (isLit(player, half.lineRings[row])) player.look("a row locked");
        }
        player.fail("no button of the partner's wires locks");
    });
    player.puzzle(2, [&] {
        // The ring of the next button to press glows, on one half or the other: each player presses the button of
        // their own glowing ring, and waits while the partner presses theirs.
        for (int pressed = 0; pressed < 3; ++pressed) {
            int next = -1;
            player.waitUntil(
                "a ring to glow round a button that is up",
                [&] {
                    for (int button = 0; button < 9; ++button) {
                        if (isLit(player, half.rings[button]) && player.see(half.buttons[button]).pose < 0.5f) {
                            next = button;
                            return true;
                        }
                    }
                    return false;
                },
                60);
            player.look("a ring glows here");
            // Held a moment, so that the finger is seen on it: it stays in once pressed.
            float held = 0;
            player.holdUntil(half.buttons[next], lookingOnce(player, "a glowing button pressed", [&] {
                                 held += 1 / 60.0f;
                                 return held > 0.5f;
                             }));
            player.look(pressed == 0 ? "first of the sequence" : "pressed");
        }
    });
    // The leader winds the crank; the partner watches the box open.
    if (leads) {
        player.openBox();
    } else {
        player.watchOpening();
    }
}

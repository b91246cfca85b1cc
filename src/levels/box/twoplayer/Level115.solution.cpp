#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "LevelBase115Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase115Parts;

namespace {

using hx::play::Player;

/// The parts of one player's half: the leader's are marked P1 and the partner's P2.
struct Half {
    std::array<std::string_view, 3> levers, leds, lineButtons, lineRings, wireBends;
    std::array<std::string_view, 9> buttons, rings;
};

constexpr Half leaderHalf{Box::p182_P1LeverList,
                          Box::p182P1LedList,
                          Box::p183P1ButtonList,
                          Box::p183P1ButtBlightList,
                          {"p183P1Middle0", "p183P1Middle1", ""},
                          Box::p181P1ButtonList,
                          Box::p181P1ButtBlightList};
constexpr Half partnerHalf{Box::p182_P2LeverList,
                           Box::p182P2LedList,
                           Box::p183P2ButtonList,
                           Box::p183P2ButtBlightList,
                           {"p183P2Middle0", "p183P2Middle1", ""},
                           Box::p181P2ButtonList,
                           Box::p181P2ButtBlightList};

bool isLit(Player& player, std::string_view part) {
    return player.see(part).pose > 0.5f;
}

/// The row of this player's button that the wire joins to the leader's button of `leaderRow`. Wires run straight
/// across the middle from row to row, but for two that bend into a crossing there and come out on the other row.
int wiredRow(Player& player, const Half& half, int leaderRow) {
    std::array<bool, 3> crossed{};
    for (const std::string_view bend : half.wireBends) {
        if (bend.empty()) continue;
        const float height = player.see(bend).pixel.y;
        const auto nearest = std::ranges::min_element(half.lineButtons, {}, [&](std::string_view button) {
            return std::abs(player.see(button).pixel.y - height);
        });
        crossed[nearest - half.lineButtons.begin()] = true;
    }
    if (!crossed[leaderRow]) return leaderRow;
    for (int row = 0; row < 3; ++row) {
        if (crossed[row] && row != leaderRow) return row;
    }
    player.fail("a wire bends into the crossing alone");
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
                half.levers[lever], 1, [&] { return isLit(player, half.leds[lever]); }, 60);
            if (lever == 0) player.look("first lamp");
        }
    });
    player.puzzle(1, [&] {
        // A wire joins each button to one of the partner's, and a button held down together with its partner's
        // locks. The players go by the leader's buttons from the top; each holds the button on the wire until its
        // ring lights.
        for (int leaderRow = 0; leaderRow < 3; ++leaderRow) {
            const int row = leads ? leaderRow : wiredRow(player, half, leaderRow);
            player.holdUntil(half.lineButtons[row], [&] { return isLit(player, half.lineRings[row]); });
            if (leaderRow == 0) player.look("first row locked");
        }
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
            player.tap(half.buttons[next]);
            if (pressed == 0) player.look("first of the sequence");
        }
    });
    // The leader winds the crank; the partner watches the box open.
    if (leads) {
        player.openBox();
    } else {
        player.watchOpening();
    }
}

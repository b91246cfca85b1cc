#include <algorithm>
#include <string_view>
#include <vector>

#include "LevelBase118Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase118Parts;

namespace {

using hx::play::Player;

bool isLit(Player& player, std::string_view part) {
    return player.see(part).pose > 0.5f;
}

bool hasBegun(Player& player, std::string_view shard) {
    return player.see(shard).pose > 0;
}

/// Walks round to the crank's side once the gem has landed in its dial, as a player turns to see where it went.
void seeTheGemHome(Player& player, std::string_view shard) {
    player.waitUntil(
        "the gem to land", [&] { return player.see(shard).pose >= 1; }, 20);
    player.walkToFace("BSide");
    player.stepNear();
    player.look("the gem home");
}

/// The partner's buttons, whose order only the leader's plaque shows: found by trying. A button that is right stays
/// in and lit; a wrong one sends them all back out, and the ones found so far are pressed again before the next try.
void findTheOrder(Player& player) {
    std::vector<std::string_view> found;
    // Once the last is found the gem flies off, out of sight, and the buttons come back out.
    bool gemFlew = false;
    bool wrongSeen = false;
    const auto staysIn = [&](std::string_view button) {
        int frames = 0;
        player.waitUntil("a moment", [&] {
            gemFlew = gemFlew || hasBegun(player, Box::GemShard0);
            return ++frames >= 24;
        });
        return player.see(button).pose > 0.9f || gemFlew;
    };
    while (found.size() < Box::p190P2ButtonList.size() && !gemFlew) {
        bool foundOne = false;
        for (const std::string_view button : Box::p190P2ButtonList) {
            if (std::ranges::find(found, button) != found.end()) continue;
            player.tap(button);
            if (staysIn(button)) {
                found.push_back(button);
                foundOne = true;
                player.look(found.size() == 1 ? "first button found" : "another button found");
                break;
            }
            const bool firstWrong = !wrongSeen;
            wrongSeen = true;
            player.waitUntil("the buttons to come back out", [&] {
                return std::ranges::none_of(Box::p190P2ButtonList,
                                            [&](std::string_view each) { return player.see(each).pose > 0.05f; });
            });
            if (firstWrong) player.look("a wrong button, all back out");
            for (const std::string_view again : found) player.tap(again);
        }
        if (!foundOne) player.fail("no button of the six stays in");
    }
}

/// Each player presses the button whose ring lights on their own screen; the partner sees the other rings.
void pressTheLitRings(Player& player) {
    std::vector<std::string_view> pressed;
    bool looked = false;
    for (int idle = 0; idle < 30;) {
        std::string_view next;
        // A tap may have come while the button still slid back, or after the other player's: with no new ring lit
        // for a while, the lit rings are tried again (a ring done once more is passed over).
        int frames = 0;
        player.waitUntil(
            "a ring to light, or the gem",
            [&] {
                if (hasBegun(player, Box::GemShard1) || ++frames > 240) return true;
                for (size_t k = 0; k < Box::p188ButtBlightList.size(); ++k) {
                    const std::string_view button = Box::p188ButtonList[k];
                    if (!player.see(Box::p188ButtBlightList[k]).shown || !isLit(player, Box::p188ButtBlightList[k]) ||
                        std::ranges::find(pressed, button) != pressed.end()) {
                        continue;
                    }
                    next = button;
                    return true;
                }
                return false;
            },
            90);
        if (hasBegun(player, Box::GemShard1)) return;
        if (next.empty()) {
            pressed.clear();
            ++idle;
            continue;
        }
        player.tap(next);
        pressed.push_back(next);
        player.look(looked ? "another ring pressed" : "first ring pressed");
        looked = true;
    }
    player.fail("no ring lights");
}

}  // namespace

HX_DUO_SOLUTION(Level118) {
    if (seat == Seat::Alone) {
        player.fail(
            "every puzzle of this box needs two players: one sees what the other presses, and one holds while "
            "the other taps");
    }
    const bool leads = seat == Seat::Leader;
    player.puzzle(0, [&] {
        // Only the partner sees the six buttons, and only the leader the plaque of their order: the partner finds it
        // by trying while the leader watches the plaque.
        if (leads) {
            player.look("the order");
            // A bulb lights as each of the partner's right presses is counted here: each is looked at.
            const auto steps = static_cast<float>(Box::p190P2ButtonList.size());
            int seen = 0;
            int framesSince = -1;
            player.waitUntil(
                "the partner's gem",
                [&] {
                    if (hasBegun(player, Box::GemShard0)) return true;
                    // Once the light has glided to the bulb's step, the bulb is lit a moment later.
                    const float light = player.see(Box::FrameLight0).pose * steps;
                    if (framesSince < 0 && light >= static_cast<float>(seen + 1) - 0.002f) framesSince = 0;
                    if (framesSince >= 0 && ++framesSince > 12) {
                        seen = static_cast<int>(light + 0.002f);
                        framesSince = -1;
                        player.look("a button found there");
                    }
                    return false;
                },
                120);
            return;
        }
        findTheOrder(player);
    });
    seeTheGemHome(player, Box::GemShard0);
    player.puzzle(1, [&] { pressTheLitRings(player); });
    player.puzzle(2, [&] {
        // The partner holds the round button; while the doors stand open the leader taps the button behind them, until
        // the mover reaches the star.
        if (!leads) {
            bool looked = false;
            bool opened = false;
            player.holdUntil(Box::p189RndButton0, [&] {
                if (!opened && player.see(Box::p189Door0).pose >= 1) {
                    player.look("holding, the doors open");
                    opened = true;
                }
                if (!looked && player.see(Box::p189_Mover0).pose >= 0.5f) {
                    player.look("holding, the mover halfway");
                    looked = true;
                }
                return hasBegun(player, Box::GemShard2);
            });
            return;
        }
        player.look("doors shut");
        bool looked = false;
        while (!hasBegun(player, Box::GemShard2)) {
            player.waitUntil(
                "the doors to open, or the gem",
                [&] { return player.see(Box::p189Door0).pose > 0.6f || hasBegun(player, Box::GemShard2); }, 60);
            if (hasBegun(player, Box::GemShard2)) break;
            // Quickly: the mover slides back between taps. Half way, one tap is looked at with the finger on it.
            if (!looked && player.see(Box::p189_Mover0).pose >= 0.45f) {
                player.holdUntil(Box::p189Button0, [&] {
                    player.look("mover halfway");
                    return true;
                });
                looked = true;
            } else {
                player.tapQuickly(Box::p189Button0);
            }
        }
    });
    if (leads) {
        player.openBox();
    } else {
        player.watchOpening();
    }
}

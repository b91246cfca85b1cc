#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <vector>

#include "LevelBase124Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase124Parts;

namespace {

using hx::play::Player;

float distance(hx::Vec2 a, hx::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// Each shutter, held aside, shows the place in the order of the button above it: the player opens them one by one,
/// reads each place, and presses the buttons in that order.
void pressInTheShuttersOrder(Player& player) {
    player.look("shutters shut");
    std::map<int, std::string_view> order;
    for (const std::string_view shutter : Box::p200SliderList) {
        const hx::Vec2 rest = player.see(shutter).pixel;
        // The button over it: the nearest of those above it on the screen.
        std::string_view above;
        for (const std::string_view button : Box::p200RndButtonList) {
            const hx::Vec2 at = player.see(button).pixel;
            if (at.y > rest.y && (above.empty() || distance(at, rest) < distance(player.see(above).pixel, rest))) {
                above = button;
            }
        }
        int place = 0;
        // Held aside for a moment, as a person reads what it uncovers.
        int framesOpen = 0;
        player.pullAndHold(shutter, 1, [&] {
            framesOpen = player.see(shutter).pose < 0.95f ? 0 : framesOpen + 1;
            if (framesOpen < 30) return false;
            player.look("a shutter held aside");
            float nearest = 1e9f;
            for (const std::string_view plate : {Box::p200Frame0, Box::p200Frame1}) {
                for (const auto& mark : player.drawn(plate, "symbol")) {
                    if (distance(mark.pixel, rest) < nearest) {
                        nearest = distance(mark.pixel, rest);
                        place = static_cast<int>(mark.number());
                    }
                }
            }
            return true;
        });
        if (above.empty() || place == 0 || order.contains(place)) player.fail("a shutter shows no place of its own");
        order[place] = above;
    }
    for (const auto& [place, button] : order) {
        if (place == 1) {
            // The first is looked at while the finger is still on it, in.
            player.holdUntil(button, [&] {
                if (player.see(button).pose < 1) return false;
                player.look("the first button pressed");
                return true;
            });
        } else {
            player.tap(button);
        }
        player.waitUntil("the button to stay in", [&] { return player.see(button).pose >= 1; });
        if (place == 3) player.look("three in");
    }
    player.look("all eight in");
}

/// The doors open over the two final buttons once the order is in; each player holds one down until the gem flies.
void holdTheFinalButton(Player& player, std::string_view button, bool watchesTheOrder) {
    bool shutterSeen = false;
    size_t buttonsIn = 0;
    player.waitUntil(
        "the doors to open",
        [&] {
            if (!shutterSeen && std::ranges::any_of(Box::p200SliderList, [&](std::string_view shutter) {
                    return player.see(shutter).pose >= 0.9f;
                })) {
                shutterSeen = true;
                player.look("a shutter aside");
            }
            // The player who watches the other one press the order sees each button go in.
            const auto in = static_cast<size_t>(std::ranges::count_if(
                Box::p200RndButtonList, [&](std::string_view each) { return player.see(each).pose >= 1; }));
            if (watchesTheOrder && in > buttonsIn) player.look("a button in");
            buttonsIn = std::max(buttonsIn, in);
            return std::ranges::all_of(Box::p200DoorList,
                                       [&](std::string_view door) { return player.see(door).pose >= 1; });
        },
        240);
    player.look("doors open");
    bool heldSeen = false;
    player.holdUntil(button, [&] {
        if (!heldSeen && player.see(button).pose >= 1) {
            heldSeen = true;
            player.look("holding the button");
        }
        return player.see(Box::GemShard0).pose > 0;
    });
}

/// A slot button is pressed once it is all the way out again, and is then back out before the next press. With a
/// `picture`, it is looked at while it is down and lit, as a player sees that the press was taken.
void pressSlotButton(Player& player, std::string_view button, std::string_view picture = {}) {
    player.waitUntil("the button to be out", [&] { return player.see(button).pose <= 0; });
    if (picture.empty()) {
        player.tap(button);
    } else {
        // Not held: a finger left on it presses it again once it is back out.
        player.tapQuickly(button);
        player.waitUntil("the button to go down", [&] { return player.see(button).pose >= 0.9f; });
        player.look(picture);
    }
    player.waitUntil("the button to come back out", [&] { return player.see(button).pose <= 0; });
}

/// The lamps of the slots lit, as the frame's light on this side counts them.
int litLamps(Player& player) {
    // The light glides to its share; it is still again well within a second.
    player.wait(1.2f);
    return static_cast<int>(std::lround(player.see(Box::FrameLight1).pose * Box::p201LedList.size()));
}

/// The leader sees only the four buttons, and the partner the slots: the leader finds by trying which symbol lights
/// each slot in turn, watching the frame's light on this side count the lit lamps. A wrong one fills its slot dark,
/// so the rest are filled and one more press empties them all, and those found are pressed again.
void fillTheSlotsByTrying(Player& player) {
    player.look("four buttons");
    const auto& buttons = Box::p201ButtonList;
    const size_t slots = Box::p201LedList.size();
    std::vector<std::string_view> found;
    while (found.size() < slots) {
        bool lit = false;
        for (const std::string_view candidate : buttons) {
            // The first press and the first right one are each looked at while down, as the press was taken.
            const bool first = found.empty() && candidate == buttons[0];
            const bool last = found.empty() && candidate == buttons.back();
            pressSlotButton(player, candidate, first ? "a button pressed" : last ? "another button pressed" : "");
            if (litLamps(player) == static_cast<int>(found.size()) + 1) {
                found.push_back(candidate);
                if (found.size() == 1) player.look("a right press");
                lit = true;
                break;
            }
            if (found.empty() && candidate == buttons[0]) player.look("a wrong press");
            for (size_t filled = found.size() + 1; filled <= slots; ++filled) pressSlotButton(player, buttons[0]);
            if (litLamps(player) != 0) player.fail("the slots do not empty when full");
            for (const std::string_view again : found) pressSlotButton(player, again);
        }
        if (!lit) player.fail("no symbol lights the next slot");
    }
}

/// The gem that a puzzle has let go, seen on its way to the crank's side.
void watchTheGemGo(Player& player, int puzzle) {
    player.waitUntil(
        "the gem on its way", [&] { return player.see(Box::GemShardList[puzzle]).pose > 0.3f; }, 10);
    player.look("the gem on its way");
}

}  // namespace

HX_DUO_SOLUTION(Level124) {
    // Alone, the player presses the slots' buttons as the leader does, but cannot hold both buttons behind the doors.
    if (seat == Seat::Alone) {
        player.puzzle(1, [&] { fillTheSlotsByTrying(player); });
        player.puzzle(0, [&] {
            pressInTheShuttersOrder(player);
            player.fail("the two buttons behind the doors are held at once, one by each player");
        });
    }
    // Both players see side A: the leader reads the shutters and presses the order, and then each holds one of the
    // two buttons behind the doors. Side D is the leader's to press and the partner's to watch.
    player.puzzle(0, [&] {
        if (seat == Seat::Leader) pressInTheShuttersOrder(player);
        holdTheFinalButton(player, seat == Seat::Leader ? Box::p200Button0 : Box::p200Button1, seat != Seat::Leader);
        watchTheGemGo(player, 0);
    });
    if (seat == Seat::Leader) {
        player.puzzle(1, [&] {
            fillTheSlotsByTrying(player);
            watchTheGemGo(player, 1);
        });
        return player.openBox();
    }
    player.puzzle(1, [&] {
        player.look("slots and their signs");
        bool filled = false;
        player.waitUntil(
            "the slots' gem",
            [&] {
                if (!filled && std::ranges::any_of(Box::p201hint0_hintList,
                                                   [&](std::string_view symbol) { return player.see(symbol).shown; })) {
                    filled = true;
                    player.look("a slot filled");
                }
                return player.see(Box::GemShard1).pose > 0;
            },
            300);
        watchTheGemGo(player, 1);
    });
    player.watchOpening();
}

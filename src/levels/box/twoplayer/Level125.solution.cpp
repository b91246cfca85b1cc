#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LevelBase125Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase125Parts;

namespace {

using hx::play::Player;

/// Seconds as frames of the game, which waits count.
int frames(float seconds) {
    return static_cast<int>(seconds * 60);
}

std::vector<std::string_view> shownOf(Player& player, std::span<const std::string_view> parts) {
    std::vector<std::string_view> shown;
    for (const std::string_view part : parts) {
        if (player.see(part).shown) shown.push_back(part);
    }
    return shown;
}

/// How many of the bulbs over the rows are lit: one for each right press of either row.
int bulbsLit(Player& player) {
    return static_cast<int>(player.see(Box::FrameLight0).pose * 12 + 0.001f);
}

/// One button of this player's row, with the door before it and the place in the order that the door bears.
struct RowButton {
    int place;
    std::string_view button;
    std::string_view door;
};

/// The doors of this player's row bear the places of the buttons behind them in the order: presses each button in
/// turn, once the partner's lever has opened its door. A press that the door closed on before it counted is made
/// again.
void pressTheRow(Player& player) {
    const auto doors = shownOf(player, Box::p203DoorList);
    std::vector<RowButton> row;
    for (const std::string_view button : shownOf(player, Box::p203ButtonList)) {
        const hx::Vec2 at = player.see(button).pixel;
        const auto door = *std::ranges::min_element(doors, {}, [&](std::string_view door) {
            const hx::Vec2 away = player.see(door).pixel - at;
            return away.x * away.x + away.y * away.y;
        });
        // A closed door bears the place; an open one shows it on the button's cap, which is looked at only then.
        std::optional<int> place;
        for (const std::string_view bearer : {door, button}) {
            if (place) break;
            for (const auto& drawn : player.drawn(bearer, "symbol")) {
                if (!place && drawn.value.size() == 1 && std::isdigit(static_cast<unsigned char>(drawn.value[0]))) {
                    place = static_cast<int>(drawn.number());
                }
            }
        }
        if (place) row.push_back({*place, button, door});
    }
    if (row.size() != 6) player.fail("the row does not show six numbered doors");
    std::ranges::sort(row, {}, &RowButton::place);
    // Two doors that bear one place, and none that bears another, leave the order unknown.
    for (size_t k = 0; k < row.size(); ++k) {
        if (row[k].place != static_cast<int>(k) + 1) player.fail("the row's doors do not number one to six");
    }
    player.look("row shut");
    for (const RowButton& each : row) {
        for (;;) {
            player.waitUntil(
                "the partner to open the door", [&] { return player.see(each.door).pose > 0.9f; }, 90);
            const int before = bulbsLit(player);
            if (each.place == 1) {
                // The first press, seen with the finger on the button before it lets go.
                player.grab(each.button);
                player.look("this finger on button 1");
                player.release();
            } else {
                player.tap(each.button);
            }
            if (player.see(each.button).pose > 0.5f) {
                // Each press shows: its door open, its button lit, and the next bulb over the side lit.
                player.waitUntil(
                    "the press's bulb to light", [&] { return bulbsLit(player) > before; }, 5);
                break;
            }
        }
        player.look("button " + std::to_string(each.place) + " in");
    }
}

/// This player's two levers open the doors of the other player's row, which this player does not see: holds each
/// of them at its low stop and at its middle one in turn, letting go between, which leaves both high, until `done`.
/// Each press of the other player's row lights a bulb over the side on this phone too, which is looked at.
void openThePartnersDoors(Player& player, const std::function<bool()>& finished) {
    const auto levers = shownOf(player, Box::p203_LeverList);
    int seen = bulbsLit(player);
    // A bulb's glow follows its count in a moment: the picture waits for it, but for the last, which ends this.
    int since = -1;
    const auto done = [&] {
        const bool over = finished();
        if (const int lit = bulbsLit(player); lit > seen) {
            seen = lit;
            since = 0;
        } else if (since >= 0) {
            ++since;
        }
        if (since >= 0 && (over || since >= frames(0.6f))) {
            player.look("the other row's press, " + std::to_string(seen) + " bulbs lit");
            since = -1;
        }
        return over;
    };
    while (!done()) {
        for (const std::string_view lever : levers) {
            for (const float stop : {0.0f, 0.5f}) {
                if (done()) return;
                int held = 0;
                player.pullAndHold(
                    lever, stop, [&] { return ++held > frames(2.5f) || done(); }, 30);
                player.wait(1);
            }
        }
    }
}

/// Holds a button while its lever rises; where it sinks, the other lamp is lit, and the other button is held. Once one
/// lever is up, the other lamp's turn is waited out: the lamps keep a steady beat, so the player rests about as long as
/// a lever was last seen to rise, then holds the button again and holds on while the lever sinks at first, until its
/// lamp comes back; held again at once, while the other lamp is lit, it would only sink further.
void raiseTheLevers(Player& player) {
    player.look("levers down");
    // Frames that a lever rose for in one hold, at the most: about one turn of a lamp.
    int longestRise = 0;
    std::array<bool, 2> shown{};
    for (int tries = 0; tries < 80; ++tries) {
        std::vector<size_t> left;
        for (size_t k = 0; k < Box::p202RndButtonList.size(); ++k) {
            if (player.see(Box::p202_LeverList[k]).pose < 1) left.push_back(k);
        }
        if (left.empty()) return;
        const bool alone = left.size() == 1;
        for (const size_t k : left) {
            const std::string_view lever = Box::p202_LeverList[k];
            const float from = player.see(lever).pose;
            float highest = from;
            int held = 0;
            int peakAt = 0;
            // Came back to the last lever before its lamp: a moment's sinking is waited out.
            const int patience = alone && longestRise > 0 ? frames(0.75f) : 0;
            player.holdUntil(Box::p202RndButtonList[k], [&] {
                const float pose = player.see(lever).pose;
                ++held;
                if (pose > highest) {
                    highest = pose;
                    peakAt = held;
                }
                const bool risen = highest > from;
                const bool stuck = held > std::max(patience, frames(0.25f)) && highest < 0.01f;
                // Risen to the star, sinking after it rose, or sinking (or not risen at all) from the start.
                return pose >= 1 || (risen && pose < highest - 0.01f) ||
                       (!risen && (stuck || (held > patience && pose < from - 0.01f)));
            });
            longestRise = std::max(longestRise, peakAt);
            // The first hold that raised each lever, let go: the knob stands part of the way up.
            if (peakAt > 0 && !shown[k]) {
                shown[k] = true;
                player.look(k == 0 ? "first lever part way up" : "second lever part way up");
            }
            const bool turnedAway = peakAt > 0 && player.see(lever).pose < 1;
            if (alone && turnedAway) player.wait(0.75f * static_cast<float>(longestRise) / 60);
        }
    }
    player.fail("the levers did not rise");
}

/// Once gem `gem` is played, looks at it a moment on its way off the box, over the lid to where it is kept.
void watchTheGemGo(Player& player, size_t gem) {
    const std::string_view shard = Box::GemShardList[gem];
    player.waitUntil("the gem to leave its seat", [&] { return player.see(shard).pose >= 0.3f; });
    player.look("the gem on its way");
}

}  // namespace

HX_DUO_SOLUTION(Level125) {
    if (seat == Seat::Alone) {
        player.fail(
            "box 125 needs two players: the lamps are the partner's, and each player's levers open the other's "
            "doors");
    }
    if (seat == Seat::Leader) {
        // The leader's row first, while the partner opens its doors; then the leader opens the partner's.
        player.puzzle(0, [&] {
            pressTheRow(player);
            // Until the lock of the row's gem opens.
            openThePartnersDoors(player, [&] { return player.see(Box::GemLockShivList[0]).pose > 0; });
            watchTheGemGo(player, 0);
        });
        player.puzzle(1, [&] {
            raiseTheLevers(player);
            watchTheGemGo(player, 1);
        });
        return player.openBox();
    }
    player.puzzle(0, [&] {
        // The row's light on the frame fills halfway once the leader's row is done.
        openThePartnersDoors(player, [&] { return player.see(Box::FrameLight0).pose >= 0.49f; });
        pressTheRow(player);
        watchTheGemGo(player, 0);
    });
    // The partner watches the lamps take turns, and would tell the leader which is lit.
    player.puzzle(1, [&] {
        // Once the leader's levers are up the lamps stop, and the lock of their gem opens.
        const auto won = [&] { return player.see(Box::GemLockShivList[4]).pose > 0; };
        // Three turns, so that the pictures show the lamps going back and forth: each a lamp that has just lit
        // while the other went out, so that each picture shows the other lamp lit from the one before.
        constexpr std::array turns{"the lamps swap", "the lamps swap back", "the lamps swap again"};
        for (size_t k = 0; k < turns.size() && !won(); ++k) {
            const auto litNow = [&] {
                return player.see(Box::p202LedList[0]).pose > 0.5f ? Box::p202LedList[0] : Box::p202LedList[1];
            };
            const std::string_view was = litNow();
            player.waitUntil("the other lamp to light", [&] { return litNow() != was || won(); });
            // A lamp's glow follows it in a moment.
            player.wait(0.6f);
            if (!won()) player.look(turns[k]);
        }
        // Then on until the leader's levers are up, however long a slow leader takes.
        player.waitUntil("the leader's levers to rise", won, 300);
        watchTheGemGo(player, 1);
    });
    player.watchOpening();
}

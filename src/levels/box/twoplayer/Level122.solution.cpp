#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "LevelBase122Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase122Parts;

namespace {

using hx::play::Player;

/// Where the way points of the board are on the screen, one after the other along the groove.
std::vector<hx::Vec2> wayOnScreen(Player& player) {
    std::vector<hx::Vec2> way;
    for (const std::string_view point : Box::p196WayList) way.push_back(player.see(point).pixel);
    return way;
}

size_t nearestTo(const std::vector<hx::Vec2>& places, hx::Vec2 pixel) {
    const auto nearest = std::ranges::min_element(
        places, [&](hx::Vec2 a, hx::Vec2 b) { return hx::distance(a, pixel) < hx::distance(b, pixel); });
    return static_cast<size_t>(nearest - places.begin());
}

/// A blocker stands on the point: it covers it on the screen, and has come to rest there.
bool isBlocked(Player& player, const std::vector<hx::Vec2>& way, size_t point) {
    const float reach = 0.3f * hx::distance(way[0], way[1]);
    return std::ranges::any_of(Box::p196blockerList, [&](std::string_view blocker) {
        return hx::distance(player.see(blocker).pixel, way[point]) < reach;
    });
}

/// The player who has the working lever walks the pawn along the way, a point at a time, and wherever a blocker
/// stands on the next point moves the lever to its other end, which moves the blockers. Once the lever is locked on
/// this player's side, the partner has it: this player leaves the pawn to them.
void walkWithTheLever(Player& player) {
    bool looked = false;
    for (;;) {
        if (player.see(Box::GemShard0).pose > 0 || !player.see(Box::p196_P1Lever0).shown) return;
        const std::vector<hx::Vec2> way = wayOnScreen(player);
        const size_t next = nearestTo(way, player.see(Box::p196_Mover0).pixel) + 1;
        if (next >= way.size()) return;
        if (!isBlocked(player, way, next)) {
            player.lead(Box::p196_Mover0, {Box::p196WayList[next]});
            continue;
        }
        if (!looked) player.look("a blocker in the way");
        player.slide(Box::p196_P1Lever0, player.see(Box::p196_P1Lever0).pose < 0.5f ? 1 : 0);
        player.waitUntil(
            "the blocker to move off the way", [&] { return !isBlocked(player, wayOnScreen(player), next); }, 10);
        if (!looked) player.look("the way open");
        looked = true;
    }
}

/// Each pair of bars stands over its symbol. Both players take the pairs from left to right: each holds the button of
/// their own that bears the pair's symbol until its ring lights, which it does once both bars of the pair have been up
/// together.
void raiseThePairs(Player& player, std::span<const std::string_view> buttons, std::span<const std::string_view> rings) {
    const auto pairs = player.drawnLeftToRight(Box::p197, "symbol");
    if (pairs.size() != 3) player.fail("the bars stand over no three symbols");
    bool looked = false;
    for (const auto& pair : pairs) {
        const std::string_view button = player.bearerOf(buttons, pair.value);
        const auto place = std::ranges::find(buttons, button) - buttons.begin();
        const std::string_view ring = rings[static_cast<size_t>(place)];
        // The bar of the button's own colour in the pair, which rises while it is held.
        const std::string_view bar = Box::p197PumpList[static_cast<size_t>(
            std::ranges::find(Box::p197ButtonList, button) - Box::p197ButtonList.begin())];
        bool barLooked = false;
        player.holdUntil(button, [&] {
            if (!looked && player.see(button).pose >= 1) {
                player.look("a button held");
                looked = true;
            }
            if (looked && !barLooked && player.see(bar).pose >= 0.5f) {
                player.look("its bar half up");
                barLooked = true;
            }
            return player.see(ring).pose > 0.5f;
        });
    }
    // The last pair lights the last bulb over the gem as the gem starts to rise: seen once that bulb is lit
    player.waitUntil(
        "the last bulb to light", [&] { return player.see(Box::FrameLight1).pose > 0.99f; }, 10);
    // and its glow has come up.
    player.wait(0.3f);
    player.look("every pair up");
}

}  // namespace

HX_DUO_SOLUTION(Level122) {
    if (seat == Seat::Alone) player.fail("every puzzle of this box needs two players, one at each row of buttons");
    const bool leads = seat == Seat::Leader;
    player.puzzle(0, [&] {
        // The leader starts with the working lever; the partner's side shows it locked until the pawn hands it over.
        if (!leads) {
            // A look once the partner's flip has moved the locked look-alike and the blockers.
            bool looked = false;
            // The other player leads the pawn, and its lever moves the blockers.
            hx::play::OthersMoves others{{Box::p196_Mover0, Box::p196blocker0}, "the pawn led there", 4};
            player.waitUntil(
                "the lever to come free",
                [&] {
                    others(player);
                    if (!looked && player.see(Box::p196_P2Lever0).pose >= 1) {
                        looked = true;
                        player.look("the locked lever moved");
                    }
                    return player.see(Box::p196_P1Lever0).shown;
                },
                120);
            player.waitUntilStill(Box::p196_Mover0);
            player.look("the lever free");
        }
        walkWithTheLever(player);
        player.look(leads ? "the lever locked" : "the pawn home");
        // The leader watches the partner lead the pawn on, with the lever that is now the partner's.
        hx::play::OthersMoves others{{Box::p196_Mover0, Box::p196blocker0}, "the pawn led there", leads ? 5 : 0};
        player.waitUntil(
            "the pawn at the star",
            [&] {
                others(player);
                return player.see(Box::GemShard0).pose > 0;
            },
            120);
    });
    player.puzzle(1, [&] {
        const std::array<std::string_view, 3> buttons =
            leads ? std::array{Box::p197Button3, Box::p197Button4, Box::p197Button5}
                  : std::array{Box::p197Button0, Box::p197Button1, Box::p197Button2};
        const std::array<std::string_view, 3> rings =
            leads ? std::array{Box::p197ButtBlight3, Box::p197ButtBlight4, Box::p197ButtBlight5}
                  : std::array{Box::p197ButtBlight0, Box::p197ButtBlight1, Box::p197ButtBlight2};
        raiseThePairs(player, buttons, rings);
    });
    if (leads) {
        player.openBox();
    } else {
        player.watchOpening();
    }
}

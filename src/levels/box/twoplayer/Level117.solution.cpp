#include <array>
#include <string_view>
#include <vector>

#include "LevelBase117Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase117Parts;

namespace {

using hx::play::Player;

/// The tiles' slots star the stop at which each tile lies in the pawn's way: each lever goes there, and the pawn is
/// walked over the tiles to the star.
void walkThePawn(Player& player) {
    player.look("lever path");
    for (size_t lever = 0; lever < Box::p187_LeverList.size(); ++lever) {
        player.slide(Box::p187_LeverList[lever], player.drawn(Box::p187_LeverFrameList[lever], "mark").at(0).number());
        if (lever + 1 < Box::p187_LeverList.size()) player.look("a lever set");
    }
    player.look("tiles in the way");
    // Over the tiles, and on past the star, where the way ends, so that the pawn comes home on it.
    player.grab(Box::p187_LeverEnd);
    player.look("the pawn under the finger");
    const hx::Vec2 grip = player.fingerPosition() - player.see(Box::p187_LeverEnd).pixel;
    for (const std::string_view tile : Box::p187TileList) {
        player.fingerGlide(player.see(tile).pixel + grip, 0.4f);
        player.wait(0.1f);
        player.look("the pawn on a tile");
    }
    const hx::Vec2 lastTile = player.see(Box::p187Tile2).pixel, star = player.see(Box::p187LeverPos1).pixel;
    player.fingerGlide(star + 0.5f * (star - lastTile) + grip, 0.4f);
    player.wait(0.1f);
    player.release();
    player.look("the pawn let go");
}

/// Held, the green button lights the rings of five buttons one after the other: the player notes them, lets go, and
/// presses the buttons in that order.
void pressTheShownButtons(Player& player) {
    player.look("nine buttons");
    std::vector<size_t> shown;
    int frames = 0;
    player.holdUntil(Box::p186RndButton0, [&] {
        if (++frames == 15) player.look("the green button held");
        size_t brightest = Box::p186ButtBlightList.size();
        float glow = 0.5f;
        for (size_t ring = 0; ring < Box::p186ButtBlightList.size(); ++ring) {
            if (const float pose = player.see(Box::p186ButtBlightList[ring]).pose; pose > glow) {
                brightest = ring;
                glow = pose;
            }
        }
        if (brightest < Box::p186ButtBlightList.size() && (shown.empty() || shown.back() != brightest)) {
            shown.push_back(brightest);
            player.look(shown.size() == 1 ? "first ring shown" : "next ring shown");
        }
        return shown.size() == 5;
    });
    player.look("let go");
    for (const size_t button : shown) {
        player.tap(Box::p186ButtonList[button]);
        player.look("pressed");
    }
}

}  // namespace

HX_DUO_SOLUTION(Level117) {
    // Either player may do anything here; with two, the leader walks the pawn and the partner presses the buttons.
    if (seat != Seat::Partner) player.puzzle(0, [&] { walkThePawn(player); });
    if (seat != Seat::Leader) player.puzzle(1, [&] { pressTheShownButtons(player); });
    if (seat == Seat::Partner) return player.watchOpening();
    if (seat == Seat::Leader) {
        player.waitUntil(
            "the partner's gem", [&] { return player.see(Box::GemShard1).pose >= 1; }, 90);
    }
    player.openBox();
}

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "LevelBase119Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase119Parts;
using hx::play::Drawn;
using hx::play::Player;
using hx::play::swipeToward;

namespace {

constexpr int lamps = 4, swipesToWin = 12;
constexpr int buttons = 16;
constexpr int cards = 9;

/// The number of pips that a part shows, or -1 when it shows none that can be read.
int pipsOn(Player& player, std::string_view part) {
    const std::vector<Drawn> pips = player.drawn(part, "pips");
    return pips.empty() ? -1 : static_cast<int>(pips.front().number());
}

}  // namespace

HX_SOLUTION(Level119) {
    player.puzzle(0, [&] {
        // The lamps light one after another: swipe the token towards each one as it lights, twelve times running. A
        // swipe that comes too late starts the count again, so it goes on until the shard flies.
        int last = -1;
        for (int swipe = 0; swipe < 4 * swipesToWin && player.see(Box::GemShard0).pose == 0; ++swipe) {
            player.waitUntilFree();
            int lit = -1;
            player.waitUntil("the next lamp to light", [&] {
                for (int lamp = 0; lamp < lamps; ++lamp) {
                    if (lamp != last && player.see(Box::Ep0LedList[lamp]).pose >= 1) lit = lamp;
                }
                return lit >= 0 || player.see(Box::GemShard0).pose > 0;
            });
            if (lit < 0) break;
            player.swipe(swipeToward(player.see(Box::Ep0Player).pixel, player.see(Box::Ep0LedList[lit]).pixel), 0.1f);
            last = lit;
        }
    });

    player.puzzle(1, [&] {
        // Each button must show the pips drawn over its column. A tap on one button and then another moves a pip from
        // the first to the second, so pips go from buttons that have too many to buttons that have too few.
        std::vector<Drawn> goals = player.drawn(Box::Ep1Frame, "goal");
        if (goals.size() != 4) player.fail("the board shows no pips over its columns");
        std::vector<int> surplus(buttons);
        for (int button = 0; button < buttons; ++button) {
            const Vec2 at = player.see(Box::Ep1ButtonList[button]).pixel;
            const auto column =
                std::ranges::min_element(goals, {}, [&](const Drawn& goal) { return std::abs(goal.pixel.x - at.x); });
            const int shown = pipsOn(player, Box::Ep1ButtonList[button]);
            if (shown < 0) player.fail("a button shows no pips");
            surplus[button] = shown - static_cast<int>(column->number());
        }
        for (int from = 0; from < buttons; ++from) {
            for (int to = 0; to < buttons && surplus[from] > 0; ++to) {
                while (surplus[from] > 0 && surplus[to] < 0) {
                    player.tap(Box::Ep1ButtonList[from]);
                    player.tap(Box::Ep1ButtonList[to]);
                    player.waitUntil("the pair to come out", [&] {
                        return player.see(Box::Ep1ButtonList[from]).pose == 0 &&
                               player.see(Box::Ep1ButtonList[to]).pose == 0;
                    });
                    --surplus[from];
                    ++surplus[to];
                }
            }
        }
    });

    player.puzzle(2, [&] {
        // Where no ring is marked, every button goes in; where rings are marked, the green ones do. Then the lever
        // turns the cards, and the other face shows what is due there.
        const auto shardFlies = [&] { return player.see(Box::GemShard2).pose > 0; };
        for (int round = 0; round < 8 && !shardFlies(); ++round) {
            const bool back = player.see(Box::Ep2RotatorList[0]).pose >= 1;
            const auto& faceButtons = back ? Box::EpButtonList : Box::Ep2ButtonList;
            const int first = back ? cards : 0;
            std::vector<int> due;
            bool marked = false;
            for (int card = 0; card < cards; ++card) {
                const bool green = player.see(Box::Ep2ButtBLightGreenList[first + card]).shown;
                marked = marked || green || player.see(Box::Ep2ButtBLightRedList[first + card]).shown;
                if (green) due.push_back(card);
            }
            if (!marked) {
                for (int card = 0; card < cards; ++card) due.push_back(card);
            }
            for (const int card : due) {
                if (player.see(faceButtons[card]).pose != 0) continue;
                player.tap(faceButtons[card]);
                if (marked && card == due.front() && due.size() > 1) {
                    player.waitUntilStill(faceButtons[card]);
                    player.look("one in");
                }
            }
            player.wait(1);
            if (shardFlies()) break;
            player.look(round == 0 ? "nine in" : "round in");
            player.slide(Box::Ep2Lever, back ? 0 : 1);
            player.waitUntilStill(Box::Ep2RotatorList[0]);
            player.look("pulled");
        }
    });

    player.puzzle(3, [&] {
        // The killer rests on the pawn's ring. Push it all the way down its groove first; it creeps back so slowly
        // that the pawn, held on from the start, is past before it returns.
        player.holdUntil(Box::Ep3Button1, [&] { return player.see(Box::Ep3Killer).pose >= 1; });
        player.holdUntil(Box::Ep3Button0, [&] { return player.see(Box::Ep3Rotator).pose >= 1; });
    });

    player.openBox();
}

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "LevelBase76Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase76Parts;

namespace {

constexpr int cards = 9, columns = 3;

/// The cards to leave alone, one press each, that take the faces from `from` to `to` (bit k for card k, set where it
/// shows its back). Every press turns all the others, so it is a search over the 512 patterns.
std::optional<std::vector<int>> pressesBetween(int from, int to) {
    std::array<int, 1 << cards> cameBy;
    std::array<int, 1 << cards> previous;
    cameBy.fill(-1);
    cameBy[from] = cards;
    std::vector<int> queue{from};
    for (size_t next = 0; next < queue.size(); ++next) {
        const int faces = queue[next];
        for (int kept = 0; kept < cards; ++kept) {
            const int after = faces ^ ((1 << cards) - 1) ^ (1 << kept);
            if (cameBy[after] >= 0) continue;
            cameBy[after] = kept;
            previous[after] = faces;
            queue.push_back(after);
        }
    }
    if (cameBy[to] < 0) return {};
    std::vector<int> presses;
    for (int faces = to; faces != from; faces = previous[faces]) presses.push_back(cameBy[faces]);
    std::ranges::reverse(presses);
    return presses;
}

}  // namespace

HX_SOLUTION(Level76) {
    player.puzzle(0, [&] {
        // Each turn of the cards lights one bulb; the sign on that face names the card.
        player.repeatBulbCode(Box::p64ButtonList, Box::p64ButtBLightList, Box::p64ButtBaseList,
                              Box::p64_TileList.size(), Box::p64_TileList[0]);
    });
    player.puzzle(1, [&] {
        // The card below the square shows where clubs remain: find the cell under each of its clubs.
        const std::vector<Drawn> cells = player.drawn("p13Clubs0", "cell");
        int pattern = 0;
        for (const Drawn& club : player.drawn("p13Clubs0", "symbol")) {
            const auto cell =
                std::ranges::min(cells, {}, [&](const Drawn& each) { return distance(each.pixel, club.pixel); });
            pattern |= 1 << static_cast<int>(cell.number());
        }
        int faces = 0;
        for (int k = 0; k < cards; ++k) {
            if (player.see(Box::p13GridTileList[k]).pose > 0.25f) faces |= 1 << k;
        }
        const auto presses = pressesBetween(faces, pattern);
        if (!presses) player.fail("the pattern cannot be reached");
        for (const int kept : *presses) {
            player.slide("p13Lever0", (kept % columns) / 2.0f);
            player.slide("p13Lever1", (kept / columns) / 2.0f);
            player.tap("p13ButtonFront0");
            player.waitUntilStill({"p13GridTile", kept == 0 ? 1 : 0});
            player.look("turned");
        }
    });
    player.puzzle(2, [&] {
        // The lit chessman is the one the right button turns, by a third; each arrow must point at its star.
        for (int dial = 0; dial < 4; ++dial) {
            const auto lit = [&] {
                return std::ranges::max(Box::p69_SecretDialList, {}, [&](auto name) { return player.see(name).pose; });
            };
            for (int tries = 0; tries < 4 && lit() != Box::p69_SecretDialList[dial]; ++tries) {
                player.tap("p69_Button0");
                player.wait(0.6f);
                player.look("selected");
            }
            const int stop = static_cast<int>(std::lround(player.see(Box::p69_RotatorList[dial]).pose * 3)) % 3;
            for (int turn = 0; turn < (3 - stop) % 3; ++turn) {
                player.tap("p69_Button1");
                player.waitUntilStill(Box::p69_RotatorList[dial]);
            }
        }
    });
    player.openBox();
}

#include <algorithm>
#include <map>
#include <ranges>

#include "LevelBase75Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase75Parts;

HX_SOLUTION(Level75) {
    player.puzzle(0, [&] {
        // Each round, the lit ring shows the button that is already set: tap the other three, then pull the lever on
        // to the next round.
        for (int round = 0; round < 3; ++round) {
            int lit = -1;
            player.waitUntil("one ring lit", [&] {
                lit = -1;
                for (int k = 0; k < 4; ++k) {
                    const float glow = player.see({"p88_ButtBLight", k}).pose;
                    if (glow > 0.95f) lit = k;
                    if (glow > 0.05f && glow < 0.95f) return false;
                }
                return lit >= 0;
            });
            for (int k = 0; k < 4; ++k) {
                if (k != lit) player.tap({"p88_Button", k});
            }
            if (round == 2) break;
            player.slide("p88_Lever0", 1);
            if (round == 1) player.look("last round");
        }
    });
    player.puzzle(1, [&] {
        // The stops are numbered I to IV on the dial, and the die beside each numeral says how often the needle is
        // let go there. It climbs while the button is held, a stop a second.
        player.releaseOnStops("p59DialBase", "p59DialRotator", "p59RndButton0");
    });
    player.puzzle(2, [&] {
        // The sign ranks triples from one pip to four: three alike stay up only when no lower die is still hidden.
        // First turn them up three at a time and remember them.
        std::map<std::string, std::string> faces;
        const auto turnUp = [&](std::span<const std::string_view> three) {
            for (const std::string_view tile : three) player.tap(tile);
            player.waitUntil("the dice face up", [&] {
                for (const std::string_view tile : three) {
                    if (player.see(tile).pose > 0.01f) return false;
                }
                return true;
            });
            for (const std::string_view tile : three) {
                // The back of every die bears the same question mark.
                for (const Drawn& mark : player.drawnLeftToRight(tile, "symbol")) {
                    if (mark.value != "?") faces[std::string(tile)] = mark.value;
                }
            }
            if (faces.size() == 3) {
                // Three that are not alike turn face down again.
                player.look("three up");
                player.waitUntil("the first try closing", [&] { return player.see(three[0]).pose > 0.2f; });
                player.look("turning back");
            }
            for (const std::string_view tile : three) player.waitUntilStill(tile);
        };
        const std::vector<std::string_view> tiles(Box::p33TileList.begin(), Box::p33TileList.end());
        for (size_t first = 0; first < tiles.size(); first += 3) turnUp(std::span(tiles).subspan(first, 3));

        std::vector<std::string> ranks;
        for (const Drawn& die : player.drawnLeftToRight("p33Frame", "symbol")) {
            if (std::ranges::find(ranks, die.value) == ranks.end()) ranks.push_back(die.value);
        }
        for (const std::string& rank : ranks) {
            std::vector<std::string_view> alike;
            for (const std::string_view tile : tiles) {
                if (faces[std::string(tile)] == rank && player.see(tile).pose > 0.25f) alike.push_back(tile);
            }
            if (alike.size() == 3) turnUp(alike);
        }
    });
    player.openBox();
}

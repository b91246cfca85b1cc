/*
 * Plays the three puzzles of Level81 in order, then opens the box. What to press is read from the
 * drawn numerals and pips, not from the level's tables. Each stage waits for a pose to reach its
 * end value before it goes on.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "LevelBase81Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase81Parts;

HX_SOLUTION(Level81) {
    player.puzzle(0, [&] {
        // The leaders go by their numerals; each brings out its group, which goes by its pips.
        std::map<int, std::string_view> leaders;
        // Two buttons with the same numeral would share one key, so the count below would fall
        // short of four.
        for (const std::string_view button : Box::p46ButtonList) {
            const std::vector<Drawn> numerals = player.drawn(button, "symbol");
            if (player.see(button).shown && !numerals.empty()) leaders[static_cast<int>(numerals[0].number())] = button;
        }
        if (leaders.size() != 4) player.fail("four leaders do not show");
        bool first = true;
        // The map is sorted by key, so leaders are tapped from the lowest numeral up, and
        // followers likewise by pips.
        for (const auto& [numeral, leader] : leaders) {
            player.tap(leader);
            player.waitUntil("the cards to turn", [&] { return player.see(Box::p46TileList[0]).pose == 1; });
            std::map<int, std::string_view> followers;
            for (const std::string_view button : Box::p46ButtonList) {
                const std::vector<Drawn> pips = player.drawn(button, "pips");
                if (player.see(button).shown && !pips.empty()) followers[static_cast<int>(pips[0].number())] = button;
            }
            if (followers.size() != 3) player.fail("a group does not show three followers");
            for (const auto& [rank, follower] : followers) {
                player.tap(follower);
                if (first) player.look("first follower");
                first = false;
            }
            // Without this wait, the next leader's wait for pose 1 could pass at once on cards
            // still turned.
            player.waitUntil("the cards to turn back", [&] { return player.see(Box::p46TileList[0]).pose == 0; });
        }
    });
    player.puzzle(1, [&] {
        // Charge every lamp, then turn each green.
        const auto last = Box::p83_LedYellowList.back();
        // The last yellow lamp stands for the whole row.
        player.holdUntil("p83_PnHButton0", [&] { return player.see(last).pose == 1; });
        player.look("charged");
        for (size_t lamp = 0; lamp < Box::p83_LedYellowList.size(); ++lamp) player.tap("p83_RndButton0");
    });
    player.puzzle(2, [&] {
        // Each square slides together into the picture beside it.
        player.slideTilesHome(Box::p24TileBottomList);
        player.look("bottom square");
        player.slideTilesHome(Box::p24TileTopList);
    });
    player.openBox();
}

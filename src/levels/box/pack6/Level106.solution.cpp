#include <algorithm>
#include <map>
#include <ranges>

#include "LevelBase106Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase106Parts;

HX_COURSE(Level106, .button = "p154_Button0", .tracker = "p154_Tracker", .rests = {0.35f, 0.76f})

HX_SOLUTION(Level106) {
    player.puzzle(0, [&] { player.runCourse("Level106"); });
    player.puzzle(1, [&] {
        // A hard flick runs fast for a while, turning yellow lamps green, and then steadily, charging more yellow ones;
        // the next is thrown once both speed lamps are out.
        const auto allGreen = [&] {
            return std::ranges::all_of(Box::p98_LedGreenList, [&](auto lamp) { return player.see(lamp).pose > 0.99f; });
        };
        const auto lampsOut = [&] {
            return player.see("p98_Speed0").pose < 0.01f && player.see("p98_Speed1").pose < 0.01f;
        };
        for (int flicks = 0; flicks < 14 && !allGreen(); ++flicks) {
            player.flick("p98_Valve0", 5);
            if (flicks == 0) player.look("spun");
            if (flicks == 2) player.look("turning green");
            player.waitUntil("a speed lamp to light", [&] { return !lampsOut(); });
            player.waitUntil("the wheel to slow below the steady band", lampsOut);
        }
    });
    player.puzzle(2, [&] {
        // Turn the tiles up two at a time and remember them, then take the pairs in the order of the numerals above.
        std::map<std::string, std::string> faces;
        const auto turnUp = [&](std::span<const std::string_view> two, bool shown = false) {
            for (const std::string_view tile : two) player.tap(tile);
            player.waitUntil("the tiles face up", [&] {
                return std::ranges::all_of(two, [&](auto tile) { return player.see(tile).pose < 0.01f; });
            });
            for (const std::string_view tile : two) {
                for (const Drawn& mark : player.drawnLeftToRight(tile, "symbol")) {
                    if (mark.value != "?") faces[std::string(tile)] = mark.value;
                }
            }
            if (shown) player.look("two up");
            // A pair that is not the next turns back once both are up.
            player.wait(0.1f);
            for (const std::string_view tile : two) player.waitUntilStill(tile);
        };
        const std::vector<std::string_view> tiles(Box::p48TileList.begin(), Box::p48TileList.end());
        for (size_t first = 0; first < tiles.size(); first += 2) {
            turnUp(std::span(tiles).subspan(first, 2), first == 0);
        }
        for (const Drawn& numeral : player.drawnLeftToRight("p48Frame", "symbol")) {
            std::vector<std::string_view> alike;
            for (const std::string_view tile : tiles) {
                if (faces[std::string(tile)] == numeral.value && player.see(tile).pose > 0.25f) alike.push_back(tile);
            }
            if (alike.size() == 2) turnUp(alike);
        }
    });
    player.openBox();
}

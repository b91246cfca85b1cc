/*
 * Plays the level's three puzzles in order by reading what `player` sees, then opens the box. In
 * the first, small lambdas build on each other: one finds a string's lamps, the next compares the
 * lit ones with the star, and the loop moves the lever until the strings agree. They look afresh
 * on each call, because lamps and stars change while the puzzle runs. The second reads the tune
 * once and then taps column by column, and the third reads, copies and submits one stretch per
 * stop.
 */
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "LevelBase91Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase91Parts;

HX_SOLUTION(Level91) {
    player.puzzle(0, [&] {
        // A string lights one lamp more for every while the lever rests at its stop, and goes out after its last. It
        // must burn up to its starred lamp, and no further; when all three do, the stars move on.
        const size_t strings = Box::p47LedBaseList.size();
        // A lamp belongs to a string when it is shown and its x lies less than 8 pixels from that
        // of the string's base. Both lamp families are searched, since the starred lamp comes from
        // the green list.
        const auto lampsOf = [&](size_t string) {
            std::vector<std::string_view> lamps;
            const float x = player.see(Box::p47LedBaseList[string]).pixel.x;
            for (const auto& family : {std::span<const std::string_view>(Box::p47LedList),
                                       std::span<const std::string_view>(Box::p47LedGreenList)}) {
                for (const auto lamp : family) {
                    const auto seen = player.see(lamp);
                    if (seen.shown && std::abs(seen.pixel.x - x) < 8) lamps.push_back(lamp);
                }
            }
            // From the top down.
            std::ranges::sort(lamps, [&](auto a, auto b) { return player.see(a).pixel.y > player.see(b).pixel.y; });
            return lamps;
        };
        // Counts lit lamps against the star's place from the top: a star at index 2 wants exactly
        // three lit, so two or four both fail.
        const auto shows = [&](size_t string) {
            const auto lamps = lampsOf(string);
            const auto star = std::ranges::find_if(lamps, [](auto lamp) { return lamp.starts_with("p47LedGreen"); });
            if (star == lamps.end()) player.fail("a string has no star");
            const auto wanted = star - lamps.begin() + 1;
            return std::ranges::count_if(lamps, [&](auto lamp) { return player.see(lamp).pose > 0.5f; }) == wanted;
        };
        const auto allShow = [&] { return shows(0) && shows(1) && shows(2); };
        // Keeps list order, so two results are equal exactly when the same stars are shown.
        const auto stars = [&] {
            std::vector<std::string_view> shown;
            for (const auto star : Box::p47LedGreenList) {
                if (player.see(star).shown) shown.push_back(star);
            }
            return shown;
        };
        const auto firstStars = stars();
        bool starsMoved = false;
        // Takes the strings in turn, and a string that already matches uses up a visit without
        // moving the lever. The limit of 30 ends the loop if they never all match.
        for (int visit = 0; visit < 30 && !allShow(); ++visit) {
            const size_t string = visit % strings;
            if (shows(string)) continue;
            // With three strings the lever goes to 1/3, 2/3 and 1; position 0 is never chosen.
            player.slide("p47Lever", static_cast<float>(string + 1) / strings);
            player.waitUntil("the string to burn up to its star", [&] { return shows(string); });
            if (visit == 0) player.look("first string");
            if (!starsMoved && stars() != firstStars) player.look("stars moved on");
            starsMoved = stars() != firstStars;
        }
    });
    player.puzzle(1, [&] {
        // The sign shows the tune from left to right; a tap moves a column's note down a line, and from the lowest
        // back to the top.
        std::vector<hx::play::Drawn> tune;
        for (const auto& note : player.drawn("p113Frame", "note")) {
            if (note.on == "p113Frame") tune.push_back(note);
        }
        std::ranges::sort(tune, [](const auto& a, const auto& b) { return a.pixel.x < b.pixel.x; });
        const size_t columns = Box::p113ColList.size();
        if (tune.size() != columns) player.fail("the sign does not show a note for every column");
        // A column's tiles lie `columns` apart in the list: with five columns, column 2 would try
        // tiles 2, 7, 12 and so on until one is shown.
        const auto shownTile = [&](size_t column) {
            for (size_t tile = column; tile < Box::p113TileList.size(); tile += columns) {
                if (player.see(Box::p113TileList[tile]).shown) return Box::p113TileList[tile];
            }
            player.fail("a column shows no note");
        };
        bool first = true;
        for (size_t column = 0; column < columns; ++column) {
            const float wanted = tune[column].number();
            // The shown tile is looked up again for each comparison and each tap, because a tap
            // changes which one is shown.
            for (int tap = 0; tap < 4 && player.drawn(shownTile(column), "note").at(0).number() != wanted; ++tap) {
                player.tap(shownTile(column));
                if (first) player.look("first note");
                first = false;
            }
        }
    });
    player.puzzle(2, [&] {
        // At each of its stops the frame shows four lamps; the buttons copy them, in for a lit one, and the ticked
        // button hands the copy in.
        const int stops = 3;
        for (int stop = 0; stop < stops; ++stop) {
            player.slide("p111Lever3", static_cast<float>(stop) / (stops - 1));
            // Either lever may be the left one, hence the min and max below; the 4 pixels of slack
            // admit lamps right at the edge.
            const float left = player.see("p111Lever0").pixel.x, right = player.see("p111Lever6").pixel.x;
            std::vector<std::string_view> framed;
            for (const auto lamp : Box::p111LedList) {
                const float x = player.see(lamp).pixel.x;
                if (x > std::min(left, right) - 4 && x < std::max(left, right) + 4) framed.push_back(lamp);
            }
            std::ranges::sort(framed, [&](auto a, auto b) { return player.see(a).pixel.x < player.see(b).pixel.x; });
            if (framed.size() != 4) player.fail("the frame does not show four lamps");
            for (size_t j = 0; j < framed.size(); ++j) {
                const auto button = Box::p111ButtonList[j];
                const bool lit = player.see(framed[j]).pose > 0.5f, in = player.see(button).pose > 0.5f;
                // Only differences are tapped, as buttons may still be in from the last copy: for
                // lamps on, off, on, off and buttons in, in, out, out, the second and third are
                // tapped.
                if (lit != in) player.tap(button);
            }
            // A button halfway through its travel has no clear state, so the copy is handed in
            // only once each one is within 0.01 of an end.
            player.waitUntil("the buttons to settle", [&] {
                return std::ranges::all_of(Box::p111ButtonList, [&](auto button) {
                    const float pose = player.see(button).pose;
                    return pose < 0.01f || pose > 0.99f;
                });
            });
            player.tap("p111Button4");
            if (stop == 0) player.look("first copy");
            player.waitUntil("the ticked button to come back", [&] { return player.see("p111Button4").pose < 0.01f; });
        }
    });
    player.openBox();
}

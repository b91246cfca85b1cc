#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "LevelBase100Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase100Parts;
using hx::play::Drawn;

HX_SOLUTION(Level100) {
    player.puzzle(0, [&] {
        // The sign is a picture of the sixteen cells; a tap on a cell shows its next face, round and round.
        player.matchCells("p115Sign", Box::p115TileList, Box::p115ColList.size());
    });
    player.puzzle(1, [&] {
        // Under each lamp a strip for each lever, lit at the stops where that lever turns the lamp over: a lever moved
        // into or out of a lit stop flips it. At the start, with every lever at its foot, the lamps show that a lamp
        // burns while none, or two, of its levers stand in their lit stops. Above each lamp how it must end.
        constexpr size_t levers = Box::p139LeverList.size();
        constexpr size_t lamps = Box::p139LedList.size();
        std::array<std::array<std::vector<bool>, levers>, lamps> windows;
        std::array<bool, lamps> wanted{};
        for (size_t lamp = 0; lamp < lamps; ++lamp) {
            const std::string card = "p139Card" + std::to_string(lamp);
            wanted[lamp] = player.drawn(card, "lamp").at(0).number() > 0;
            for (const Drawn& cell : player.drawn(card, "cell")) {
                int lever = 0, stop = 0, lit = 0;
                if (std::sscanf(cell.value.c_str(), "%d %d %d", &lever, &stop, &lit) != 3)
                    player.fail("a strip unread");
                auto& strip = windows[lamp].at(lever);
                if (strip.size() <= static_cast<size_t>(stop)) strip.resize(stop + 1);
                strip[stop] = lit != 0;
            }
        }
        std::array<int, levers> stops{};
        for (size_t lever = 0; lever < levers; ++lever) stops[lever] = static_cast<int>(windows[0][lever].size());
        const auto fits = [&](const std::array<int, levers>& at) {
            for (size_t lamp = 0; lamp < lamps; ++lamp) {
                int inside = 0;
                for (size_t lever = 0; lever < levers; ++lever) inside += windows[lamp][lever][at[lever]] ? 1 : 0;
                if ((inside % 2 == 0) != wanted[lamp]) return false;
            }
            return true;
        };
        std::array<int, levers> at{};
        bool found = false;
        for (int code = 0; code < stops[0] * stops[1] * stops[2] && !found; ++code) {
            at = {code % stops[0], code / stops[0] % stops[1], code / stops[0] / stops[1]};
            found = fits(at);
        }
        if (!found) player.fail("no setting of the levers shows the marks");
        bool first = true;
        for (size_t lever = 0; lever < levers; ++lever) {
            const float place = static_cast<float>(at[lever]) / static_cast<float>(stops[lever] - 1);
            if (std::abs(player.see(Box::p139LeverList[lever]).pose - place) < 0.05f) continue;
            player.slide(Box::p139LeverList[lever], place);
            if (first) player.look("first lever");
            first = false;
        }
    });
    player.puzzle(2, [&] {
        // Only the two bottom corners meet an odd number of lines, so the stroke runs from one to the other.
        player.tapEach("p165Button", {3, 4, 1, 3});
        player.look("first lines");
        player.tapEach("p165Button", {2, 1, 0, 2, 4});
    });
    player.openBox();
}

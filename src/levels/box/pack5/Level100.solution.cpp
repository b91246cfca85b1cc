#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LevelBase100Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase100Parts;
using hx::play::Drawn;

namespace {

/// Row by row from the bottom (pixels count up from the bottom left), and left to right in a row; `rowHeight` tells
/// one row from the next. The sign and the cells are sorted alike, so that each cell meets its place on the sign.
template <class Place>
void sortAsGrid(std::vector<Place>& places, float rowHeight, auto pixelOf) {
    std::ranges::sort(places, [&](const Place& a, const Place& b) {
        const hx::play::Vec2 p = pixelOf(a), q = pixelOf(b);
        if (std::abs(p.y - q.y) > rowHeight / 2) return p.y < q.y;
        return p.x < q.x;
    });
}

}  // namespace

HX_SOLUTION(Level100) {
    player.puzzle(0, [&] {
        // The sign is a picture of the sixteen cells; a tap on a cell shows its next face, round and round.
        std::vector<Drawn> sign = player.drawn("p115Sign", "symbol");
        if (sign.size() != Box::p115ColList.size()) player.fail("the sign does not show every cell");
        const float signRow = std::abs(sign[4].pixel.y - sign[0].pixel.y);
        sortAsGrid(sign, signRow, [](const Drawn& d) { return d.pixel; });
        const size_t cells = Box::p115ColList.size();
        const auto shownTile = [&](size_t cell) -> std::string_view {
            for (size_t tile = cell; tile < Box::p115TileList.size(); tile += cells) {
                if (player.see(Box::p115TileList[tile]).shown) return Box::p115TileList[tile];
            }
            player.fail("a cell shows no tile");
        };
        std::vector<size_t> order(cells);
        for (size_t cell = 0; cell < cells; ++cell) order[cell] = cell;
        const float tileRow = std::abs(player.see(shownTile(4)).pixel.y - player.see(shownTile(0)).pixel.y);
        sortAsGrid(order, tileRow, [&](size_t cell) { return player.see(shownTile(cell)).pixel; });
        const auto face = [&](size_t cell) {
            for (const Drawn& symbol : player.drawn(shownTile(cell), "symbol")) {
                if (!symbol.value.empty()) return symbol.value;
            }
            player.fail("a tile shows no face");
        };
        bool first = true;
        for (size_t place = 0; place < cells; ++place) {
            const size_t cell = order[place];
            for (int tap = 0; tap < 3 && face(cell) != sign[place].value; ++tap) {
                player.tap(shownTile(cell));
                if (first) player.look("next face");
                first = false;
            }
        }
    });
    player.puzzle(1, [&] {
        // Under each lamp a strip for each lever, lit at the stops where that lever turns the lamp over: a lever moved
        // into or out of a lit stop flips it. At the start, with every lever at its foot, the lamps show that a lamp
        // burns while none, or two, of its levers stand in their lit stops. Above each lamp how it must end.
        std::vector<std::string> cards;
        for (size_t lamp = 0; lamp < Box::p139LedList.size(); ++lamp)
            cards.push_back("p139Card" + std::to_string(lamp));
        const hx::play::LeverCards read = hx::play::LeverCards::read(player, cards);
        const std::optional<std::vector<int>> setting = read.evenSetting();
        if (!setting) player.fail("no setting of the levers shows the marks");
        bool first = true;
        for (size_t lever = 0; lever < Box::p139LeverList.size(); ++lever) {
            const auto stops = static_cast<float>(read.lit[0].at(lever).size());
            const float place = static_cast<float>(setting->at(lever)) / (stops - 1);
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

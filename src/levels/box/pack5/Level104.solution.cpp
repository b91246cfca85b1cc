#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "LevelBase104Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase104Parts;
using hx::play::Drawn;

namespace {

/// The drawn mark of that kind on the part that lies nearest to the pixel.
Drawn nearest(const std::vector<Drawn>& marks, hx::Vec2 pixel) {
    return std::ranges::min(marks, {}, [&](const Drawn& each) { return distance(each.pixel, pixel); });
}

}  // namespace

HX_SOLUTION(Level104) {
    player.puzzle(0, [&] {
        // The label under each token is the pips that it must end on; each arrival adds one, up to four, and the
        // first place shows one already.
        const std::vector<Drawn> numerals = player.drawn("p180", "symbol");
        std::vector<int> arrivals(16, 0);
        for (const Drawn& place : player.drawn("p180", "target")) {
            const int index = static_cast<int>(place.number());
            arrivals[index] = static_cast<int>(nearest(numerals, place.pixel).number()) - (index == 0 ? 1 : 0);
        }
        const auto swipes = walkArrivals(4, 0, arrivals);
        if (!swipes) player.fail("no walk gives every token its pips");
        player.swipe(swipes->substr(0, 5));
        player.look("five arrivals");
        player.swipe(swipes->substr(5));
    });
    player.puzzle(1, [&] {
        // A tile's front sign names its column, by the labels over the columns; its back's pips name its row, by the
        // labels beside the rows, which show once the lever has turned the tiles over.
        std::map<std::string, float> columnX, rowY;
        std::vector<std::string> signs, pips;
        // A label bears one mark; the lever's plaque bears several.
        for (const auto hint : Box::p172_HintList) {
            const std::vector<Drawn> marks = player.drawn(hint);
            if (marks.size() == 1 && marks[0].kind == "symbol") columnX[marks[0].value] = marks[0].pixel.x;
        }
        for (const auto sign : Box::p172_SymbolAList) signs.push_back(player.drawn(sign, "symbol").at(0).value);
        player.slide("p172_Lever0", 1);
        player.waitUntil("the backs", [&] { return player.see("p172_Tile0").pose > 0.99f; });
        player.look("the backs");
        for (const auto hint : Box::p172_HintList) {
            const std::vector<Drawn> marks = player.drawn(hint);
            if (marks.size() == 1 && marks[0].kind == "pips") rowY[marks[0].value] = marks[0].pixel.y;
        }
        for (const auto back : Box::p172_SymbolBList) pips.push_back(player.drawn(back, "pips").at(0).value);
        if (columnX.size() != 3 || rowY.size() != 3) player.fail("the labels of the columns and rows");
        const auto tiles = Box::p172_TileList;
        for (size_t k = 0; k < tiles.size(); ++k) {
            const hx::Vec2 home{columnX.at(signs[k]), rowY.at(pips[k])};
            const auto there =
                std::ranges::min(tiles, {}, [&](auto tile) { return distance(player.see(tile).pixel, home); });
            if (there != tiles[k]) player.swap(tiles[k], there);
        }
    });
    player.puzzle(2, [&] {
        // A button that starts a run sends a wave through the others of it, which are then pressed in the order of
        // the wave. The other buttons only dip.
        const auto buttons = Box::p150ButtonList;
        bool shown = false;
        for (const auto first : buttons) {
            player.tapQuickly(first);
            std::vector<std::pair<int, std::string_view>> dips;
            int frames = 0;
            player.waitUntil("the wave", [&] {
                for (const auto other : buttons) {
                    const bool seen = std::ranges::any_of(dips, [&](auto dip) { return dip.second == other; });
                    if (other != first && !seen && player.see(other).pose > 0.3f) dips.emplace_back(frames, other);
                }
                if (dips.size() == 3 && !shown) {
                    shown = true;
                    player.look("a wave");
                }
                return ++frames > 45;
            });
            if (dips.empty()) continue;
            for (const auto& dip : dips) player.tap(dip.second);
        }
    });
    player.openBox();
}

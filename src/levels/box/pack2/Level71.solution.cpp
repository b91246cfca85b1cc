#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "LevelBase71Parts.h"
#include "playtest/Solution.h"

using Box = hx::LevelBase71Parts;

namespace {

/// What a person knows goes together: a key with a lock, an umbrella with a cloud, an anchor with a ship, a leaf with
/// a tree.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> goesWith{
    {{"\uf084", "\uf023"}, {"\uf0e9", "\uf0c2"}, {"\uf13d", "\uf21a"}, {"\uf06c", "\uf1bb"}}};

}  // namespace

HX_SOLUTION(Level71) {
    player.puzzle(0, [&] {
        player.tap("p71_Button0");
        player.wait(0.5f);
        player.look("armed");
        // Each quarter goes to the slot that shows what goes with its own sign.
        for (const std::string_view plate : Box::p71_BigPlateList) {
            const std::string thing = player.drawn(plate, "symbol").at(0).value;
            const auto pair = std::ranges::find(goesWith, thing, &std::pair<std::string_view, std::string_view>::first);
            if (pair == goesWith.end()) player.fail(fmt::format("nothing goes with {}", thing));
            const std::vector<Drawn> signs = player.drawn("p71", "symbol");
            const auto sign = std::ranges::find_if(
                signs, [&](const Drawn& mark) { return mark.on == "p71" && mark.value == pair->second; });
            if (sign == signs.end()) player.fail(fmt::format("no slot shows {}", pair->second));
            const auto slot = std::ranges::min(Box::p71_PlateLocList, {}, [&](std::string_view place) {
                return distance(player.see(place).pixel, sign->pixel);
            });
            player.dragThrough(plate, {slot});
        }
    });
    player.puzzle(1, [&] {
        // The bulb that each turn of the stage doors lights names a door by its sign.
        player.repeatBulbCode(Box::p61ButtonList, Box::p61ButtBLightList, Box::p61ButtBaseList,
                              Box::p61_TileList.size(), Box::p61_TileList[0]);
    });
    player.puzzle(2, [&] {
        // A right card turns up its arrow to the next, a wrong one its cross.
        player.findTurnOrder(Box::p96TileList, Box::p96TileSList, Box::p96TileXList);
    });
    player.openBox();
}

// One solution for both order boxes: it presses the buttons in the order that the plaque shows.
#include <algorithm>

#include "LevelBase988Parts.h"
#include "playtest/Solution.h"

namespace {

void pressAsShown(hx::play::Player& player) {
    player.puzzle(0, [&] {
        for (const hx::play::Drawn& numeral : player.drawn("Order", "symbol")) {
            const auto button = std::ranges::find_if(hx::LevelBase988Parts::ButtonList, [&](std::string_view name) {
                return player.drawn(name, "symbol").at(0).value == numeral.value;
            });
            player.tap(*button);
        }
    });
    player.puzzle(1, [&] { player.tap("Single1"); });
    player.puzzle(2, [&] { player.tap("Single2"); });
    player.openBox();
}

}  // namespace

HX_SOLUTION(Level988) {
    pressAsShown(player);
}

HX_SOLUTION(Level989) {
    pressAsShown(player);
}

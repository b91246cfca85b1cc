// One solution for both order boxes: it presses the buttons in the order that the plaque shows.
#include "LevelBase988Parts.h"
#include "playtest/Solution.h"

namespace {

void pressAsShown(hx::play::Player& player) {
    player.puzzle(0, [&] {
        for (const hx::play::Drawn& numeral : player.drawn("Order", "symbol"))
            player.tap(player.bearerOf(hx::LevelBase988Parts::ButtonList, numeral.value));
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

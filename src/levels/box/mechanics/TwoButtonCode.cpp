#include "levels/box/mechanics/TwoButtonCode.h"

namespace hx {
namespace {

constexpr float pressSpeed = 20;

}  // namespace

TwoButtonCode::TwoButtonCode(Setup given) : setup(std::move(given)) {
    glow(setup.lights);
    glow(setup.baseLights);
}

PuzzleState TwoButtonCode::process() {
    const PuzzleState state{entered, static_cast<int>(setup.code.size())};
    for (int i = 0; i < std::ssize(setup.buttons); ++i) {
        Element* button = setup.buttons[i];
        if (pressed(button) && !state.solved) {
            play(button, {.speed = pressSpeed});
            enter(i);
        }
        if (isAtEnd(button)) play(button, {.speed = pressSpeed, .target = 0});
    }
    follow(setup.lights, setup.buttons);
    follow(setup.baseLights, setup.buttons);
    return state;
}

void TwoButtonCode::enter(int button) {
    const bool differs = button != setup.code[entered];
    if (entered == 0) mirrored = differs;
    entered = differs == mirrored ? entered + 1 : 0;
}

}  // namespace hx

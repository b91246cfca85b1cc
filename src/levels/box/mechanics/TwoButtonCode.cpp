#include "levels/box/mechanics/TwoButtonCode.h"

namespace hx {
namespace {

constexpr float pressSpeed = 20;

}  // namespace

TwoButtonCode::TwoButtonCode(Setup given) : setup(std::move(given)) {
    glow(setup.buttons);
}

PuzzleState TwoButtonCode::process() {
    const PuzzleState state{entered, static_cast<int>(setup.code.size())};
    for (int i = 0; i < std::ssize(setup.buttons); ++i) {
        if (spring(setup.buttons[i].button, pressSpeed, !state.solved)) enter(i);
    }
    follow(setup.buttons);
    return state;
}

void TwoButtonCode::enter(int button) {
    const bool differs = button != setup.code[entered];
    if (entered == 0) mirrored = differs;
    entered = differs == mirrored ? entered + 1 : 0;
}

}  // namespace hx

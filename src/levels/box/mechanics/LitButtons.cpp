#include "levels/box/mechanics/LitButtons.h"

namespace hx {
namespace {

constexpr float pressSpeed = 20;

}  // namespace

LitButtons::LitButtons(Setup given) : setup(std::move(given)), buttons(buttonsOf(setup.buttons)) {
    glow(setup.buttons);
}

PuzzleState LitButtons::process() {
    follow(setup.buttons);
    int progress = 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (pressed(buttons[i])) play(buttons[i], {.speed = pressSpeed});
        if (!isAtEnd(buttons[i])) continue;
        ++progress;
        if (setup.lastFirst && i + 1 < buttons.size() && !isAtEnd(buttons[i + 1])) {
            for (Element* button : buttons) play(button, {.speed = pressSpeed, .target = 0});
            progress = 0;
        }
    }
    return {progress, static_cast<int>(buttons.size())};
}

}  // namespace hx

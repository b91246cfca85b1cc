/*
 * Sends pressed buttons in and counts those fully in anew on each event, so that their positions
 * are the only progress kept.
 */
#include "levels/box/mechanics/LitButtons.h"

namespace hx {

LitButtons::LitButtons(Setup given) : setup(std::move(given)), buttons(buttonsOf(setup.buttons)) {
    glow(setup.buttons);
}

PuzzleState LitButtons::process() {
    follow(setup.buttons);
    int progress = 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        Element* button = buttons[i];
        const bool sent = setup.onTouch ? button->focused && isAtStart(button) : pressed(button);
        if (sent) play(button, {.speed = setup.speed});
        if (!isAtEnd(button)) continue;
        ++progress;
        // Of three buttons the last must go in first: with the second in while the third is out,
        // all are sent back. The last has no next, so it can go in at any time.
        if (setup.lastFirst && i + 1 < buttons.size() && !isAtEnd(buttons[i + 1])) {
            for (Element* each : buttons) play(each, {.speed = setup.speed, .target = 0});
            progress = 0;
        }
    }
    return {progress, static_cast<int>(buttons.size())};
}

}  // namespace hx

/*
 * Follows a trail of button presses. process() counts the lit paths, then hands a fresh press to
 * moveTo(), which lights the path from the trail's end or puts everything out, and lightShared()
 * finally derives the shared segments from their two paths. As the count comes first, a completing
 * press is reported by a later call.
 */
#include "levels/box/mechanics/ButtonPath.h"

#include <utility>

#include "boxgame/BoxAudio.h"

namespace hx {
namespace {

constexpr PlayOptions on{.speed = 20};
constexpr PlayOptions off{.speed = 20, .target = 0};

}  // namespace

ButtonPath::ButtonPath(Setup given)
    : setup(std::move(given)), buttons(buttonsOf(setup.buttons)), currentButtonIndex(setup.start) {
    glow(setup.buttons);
    glow(setup.paths);
}

PuzzleState ButtonPath::process() {
    const auto state = PuzzleState::counting(setup.paths.size(), [&](int i) { return isAtEnd(setup.paths[i]); });
    for (int i = 0; i < std::ssize(buttons); ++i) {
        if (pressed(buttons[i]) && isAtStart(buttons[i]) && !state.solved) moveTo(i);
    }
    follow(setup.buttons);
    lightShared();
    return state;
}

void ButtonPath::lightShared() const {
    for (const auto& [segment, one, other] : setup.shared) {
        setup.paths[segment]->current = setup.paths[one]->current + setup.paths[other]->current;
    }
}

void ButtonPath::moveTo(int index) {
    play(buttons[index], on);
    const int last = std::exchange(currentButtonIndex, index);
    if (last < 0) return;
    play(buttons[last], off);
    if (Element* path = pathBetween(last, index); path && isAtStart(path)) return play(path, on);

    // With -1 the next press only marks a new beginning, even where the setup named a starting
    // button.
    currentButtonIndex = -1;
    for (Element* button : buttons) play(button, off);
    for (Element* path : setup.paths) play(path, off);
    BoxAudio::PlayErrorSound();
}

Element* ButtonPath::pathBetween(int first, int second) const {
    for (size_t k = 0; k < setup.joins.size(); ++k) {
        // Ordering both pairs lets a path joined as 2, 5 match a move from 5 to 2.
        if (std::minmax(setup.joins[k][0], setup.joins[k][1]) == std::minmax(first, second)) return setup.paths[k];
    }
    return nullptr;
}

}  // namespace hx

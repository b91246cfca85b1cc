/*
 * Two pressed buttons form a pair, and one unit passes from the first to the second if both can
 * take the change. `press` records the pair, `judgePair` settles it once both caps are fully in,
 * and `light` draws caps and flashes. Since units only move between buttons, the sum of `shown`
 * stays what it was at the start.
 */
#include "levels/box/mechanics/PassedPips.h"

#include "engine/core/Time.h"

namespace hx {

PassedPips::PassedPips(Setup given) : setup(std::move(given)), shown(setup.start.begin(), setup.start.end()) {
    glow(setup.lights);
    glow(setup.rings);
    glow(setup.greens);
    glow(setup.reds);
}

PuzzleState PassedPips::state() const {
    // With three states the wanted values run 0, 1, 2, 0, 1, 2 along the buttons.
    const auto right = PuzzleState::counting(shown.size(), [&](int k) { return shown[k] == k % setup.states; });
    // The total answered is `steps`, not the number of buttons, so the finished state is mapped to
    // it explicitly.
    return right.progress == right.total ? PuzzleState{setup.steps, setup.steps}
                                         : PuzzleState{right.progress, setup.steps};
}

PuzzleState PassedPips::process() {
    const PuzzleState now = state();
    for (size_t face = 0; face < setup.faces.size(); ++face) {
        // The faces lie button by button: with three states, face 7 belongs to button 2 and shows
        // when its value is 1.
        setup.faces[face]->visible = shown[face / setup.states] == static_cast<int>(face) % setup.states;
    }
    // Decided once for the whole event: while a pair waits, no button takes a tap.
    const bool pending = first >= 0 && second >= 0;
    if (pending && isAtEnd(setup.buttons[first]) && isAtEnd(setup.buttons[second])) judgePair();
    for (int button = 0; button < static_cast<int>(setup.buttons.size()); ++button) {
        if (!pending) press(button, now.solved);
        light(button);
    }
    return now;
}

void PassedPips::judgePair() {
    for (const int button : {first, second}) play(setup.buttons[button], {.speed = setup.buttonSpeed, .target = 0});
    // With three states, values 2 and 1 become 1 and 2. A first button at 0 or a second at 2
    // refuses, and nothing changes but the red flash.
    const bool passes = shown[first] != 0 && shown[second] != setup.states - 1;
    if (passes) {
        --shown[first];
        ++shown[second];
    }
    for (const int button : {first, second}) {
        Element* flash = (passes ? setup.greens : setup.reds)[button];
        flash->visible = true;
        flash->current = 1;
    }
    // Frees both places, so that buttons take presses again from the next event.
    first = second = -1;
}

void PassedPips::press(int button, bool solved) {
    Element* cap = setup.buttons[button];
    if (!pressed(cap) || solved) return;
    if (isAtStart(cap)) {
        play(cap, {.speed = setup.buttonSpeed});
        if (first < 0) {
            first = button;
        } else if (button != first && second < 0) {
            second = button;
        }
    } else if (isAtEnd(cap)) {
        // Pressing a cap that is fully in takes the choice back. One that is still travelling
        // matches neither branch and ignores the press.
        play(cap, {.speed = setup.buttonSpeed, .target = 0});
        if (button == first) first = -1;
    }
}

void PassedPips::light(int button) const {
    const float depth = setup.buttons[button]->current;
    setup.rings[button]->current = setup.lights[button]->current = depth;
    Element* green = setup.greens[button];
    Element* red = setup.reds[button];
    red->visible = red->current > 0;
    green->visible = green->current > 0;
    // The ring gives way while either flash is still fading.
    setup.rings[button]->visible = !red->visible && !green->visible;
    if (isUpdate()) {
        for (Element* flash : {green, red})
            flash->current = moveTowards(flash->current, 0, setup.fade * Time::deltaTime);
    }
}

}  // namespace hx

/*
 * Toggles buttons by taps and judges the triples they complete. process() takes the state first,
 * then lets toggle() move the buttons; on updates complete() looks for a triple that is fully in
 * and judge() either advances the order or starts it again. The members done and way hold how far
 * the order has come and in which direction it runs.
 */
#include "levels/box/mechanics/ButtonTriples.h"

#include <algorithm>

namespace hx {

ButtonTriples::ButtonTriples(Setup given) : setup(std::move(given)), buttons(buttonsOf(setup.buttons)) {
    glow(setup.buttons);
    glow(setup.triangles);
}

PuzzleState ButtonTriples::process() {
    const PuzzleState state{done, static_cast<int>(setup.triples.size())};
    if (!state.solved && !isFinished(setup.puzzle)) toggle();
    follow(setup.buttons);
    if (isUpdate() && !state.solved) {
        if (const int triple = complete(); triple >= 0) judge(triple);
    }
    if (!setup.lightsStay) {
        for (Element* triangle : setup.triangles) {
            if (isAtEnd(triangle)) play(triangle, {.speed = setup.triangleSpeed, .target = 0});
        }
    }
    return state;
}

void ButtonTriples::toggle() const {
    for (Element* button : buttons) {
        // The position decides, not the last target: tapped at 0.3 a button goes in, tapped at 0.7
        // it goes out.
        if (pressed(button)) play(button, {.speed = setup.buttonSpeed, .target = button->current < 0.5f ? 1 : 0});
    }
}

int ButtonTriples::complete() const {
    const auto isIn = [&](int button) { return isAtEnd(buttons[button]); };
    const auto found =
        std::ranges::find_if(setup.triples, [&](const Triple& triple) { return std::ranges::all_of(triple, isIn); });
    return found == setup.triples.end() ? -1 : static_cast<int>(found - setup.triples.begin());
}

// While way is Open both directions are possible, afterwards only the one taken. Of four triples
// with one done, Forward expects index 1 and Back index 2.
bool ButtonTriples::isDue(int triple, Way towards) const {
    if (way != Way::Open && way != towards) return false;
    const int last = static_cast<int>(setup.triples.size()) - 1;
    return triple == (towards == Way::Forward ? done : last - done);
}

void ButtonTriples::judge(int triple) {
    const Way towards = isDue(triple, Way::Forward)                   ? Way::Forward
                        : setup.eitherWay && isDue(triple, Way::Back) ? Way::Back
                                                                      : Way::Open;
    if (towards == Way::Open) {
        // The wrong triple is not tried as a new beginning, so even the first of the order has to
        // be made again.
        way = Way::Open;
        done = 0;
        if (setup.lightsStay) {
            for (Element* triangle : setup.triangles) play(triangle, {.speed = setup.triangleSpeed, .target = 0});
        }
        for (Element* button : buttons) play(button, {.speed = setup.wrongSpeed, .target = 0});
        return;
    }
    way = towards;
    ++done;
    for (const int light : setup.lights.at(triple)) {
        if (light >= 0) play(setup.triangles[light], {.speed = setup.triangleSpeed});
    }
    for (const int button : setup.triples.at(triple)) play(buttons[button], {.speed = setup.buttonSpeed, .target = 0});
}

}  // namespace hx

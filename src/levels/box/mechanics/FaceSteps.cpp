/*
 * Runs a sequence of steps on two-faced cards, in which the step's parity picks the face in play.
 * An event first sets the rings and marks and tests whether the step is done, then lets the lever
 * turn the cards, and then handles the buttons. The marks must be set before the buttons are
 * handled, because `press` reads a visible red mark as the sign of a wrong card. `step` drives all
 * of it, and `setFaces` has to follow each change to it.
 */
#include "levels/box/mechanics/FaceSteps.h"

namespace hx {

FaceSteps::FaceSteps(Setup given) : setup(std::move(given)), lever(setup.turning) {
    glow(setup.lights);
    glow(setup.rings);
    glow(setup.greens);
    glow(setup.reds);
    for (const ElementList* marks : {&setup.greens, &setup.reds}) {
        for (Element* mark : *marks) mark->visible = false;
    }
}

PuzzleState FaceSteps::process() {
    const int steps = static_cast<int>(setup.groups.size());
    // Taken before `testStep`, so a finished step is reported one event later. After the last step
    // `step` equals the number of groups, and the check below keeps `mark` and `testStep` from
    // looking up a group that does not exist.
    const PuzzleState now{step, steps};
    if (!now.solved) {
        mark();
        testStep();
    }
    lever.process(false);
    for (const bool back : {false, true}) {
        for (int card = 0; card < cards(); ++card) press(card, back, now.solved);
    }
    // Only the face that is turned up takes a touch.
    for (int card = 0; card < cards(); ++card) {
        Element* carrier = setup.turning.tiles[card];
        setup.front[card]->usable = isAtStart(carrier);
        setup.back[card]->usable = isAtEnd(carrier);
    }
    return now;
}

void FaceSteps::mark() const {
    const int n = cards();
    // Lights, rings and marks hold the fronts first and then the backs. With 3 cards, card 1 has
    // index 1 on its front and 4 on its back.
    for (int card = 0; card < n; ++card) {
        // The face of the step, and the other one.
        const int here = onBack() ? card + n : card, there = onBack() ? card : card + n;
        const bool twinIn = isAtEnd((onBack() ? setup.front : setup.back)[card]);
        setup.rings[there]->visible = true;
        setup.rings[here]->visible = !twinIn;
        setup.greens[here]->visible = twinIn && inGroup(card);
        setup.reds[here]->visible = twinIn && !inGroup(card);
        setup.greens[there]->visible = setup.reds[there]->visible = false;
    }
}

void FaceSteps::testStep() {
    const ElementList& face = onBack() ? setup.back : setup.front;
    for (int card = 0; card < cards(); ++card) {
        // Only the group's buttons are looked at; others that are in do not hold the step up.
        if (inGroup(card) && !isAtEnd(face[card])) return;
    }
    Element* handle = setup.turning.lever;
    if (onBack() ? !isAtEnd(handle) : !isAtStart(handle)) return;
    ++step;
    setFaces();
}

// Expects `step` to have its new value already. With the other face's buttons all in, every card
// has its twin in, so `mark` can show the whole group in green and the rest in red.
void FaceSteps::setFaces() const {
    const bool back = onBack();
    for (int card = 0; card < cards(); ++card) {
        play((back ? setup.back : setup.front)[card], {.speed = setup.resetSpeed, .target = 0});
        play((back ? setup.front : setup.back)[card], {.speed = setup.resetSpeed});
    }
}

void FaceSteps::press(int card, bool back, bool solved) {
    const int n = cards();
    Element* button = (back ? setup.back : setup.front)[card];
    Element* twin = (back ? setup.front : setup.back)[card];
    if (pressed(button) && !solved) {
        // A button that is still moving is at neither end, so a push on it changes nothing.
        if (isAtStart(button)) {
            play(button, {.speed = setup.buttonSpeed});
            if (isAtEnd(twin)) play(twin, {.speed = setup.buttonSpeed, .target = 0});
            if (setup.reds[back ? card + n : card]->visible) {
                --step;
                Element* handle = setup.turning.lever;
                // Neighbouring steps are played on opposite faces, so the lever runs to its other
                // end, where `FaceLever` turns the cards over.
                play(handle, {.speed = setup.leverSpeed, .target = isAtStart(handle) ? 1 : 0});
                setFaces();
            }
        } else if (isAtEnd(button)) {
            play(button, {.speed = setup.buttonSpeed, .target = 0});
        }
    }
    light(card, back);
}

void FaceSteps::light(int card, bool back) const {
    const int own = back ? card + cards() : card;
    Element* button = (back ? setup.back : setup.front)[card];
    const bool twinIn = isAtEnd((back ? setup.front : setup.back)[card]);
    // While the twin is in, the ring and marks stay at full depth even if this button is out;
    // otherwise they move with the button. The light follows the button alone.
    const float depth = twinIn ? 1 : button->current;
    setup.rings[own]->current = setup.greens[own]->current = setup.reds[own]->current = depth;
    setup.lights[own]->current = button->current;
}

}  // namespace hx

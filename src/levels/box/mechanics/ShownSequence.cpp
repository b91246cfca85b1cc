/*
 * Plays the order of a press sequence on the bulbs while leaving the presses themselves to
 * `sequence`. The last button goes in and stays in for the length of the show, and `lightsCounter`
 * runs only while it is fully in. The other buttons are still processed during a show.
 */
#include "levels/box/mechanics/ShownSequence.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float pressSpeed = 20;
constexpr float stepsPerSecond = 2;
constexpr float lightSpeed = 4;

ButtonGroups withoutLast(const ButtonGroups& list) {
    return {list.begin(), list.end() - 1};
}

}  // namespace

ShownSequence::ShownSequence(Setup given)
    : setup(std::move(given)),
      sequence({.buttons = withoutLast(setup.buttons),
                .order = setup.order,
                .puzzle = setup.puzzle,
                .takesMovingButtons = true}) {
    glow(setup.buttons);
    glow(setup.bulbs);
}

PuzzleState ShownSequence::process() {
    processShowButton();
    showStep();
    sequence.process();
    return sequence.state();
}

void ShownSequence::processShowButton() {
    Element* button = setup.buttons.back().button;
    // Starts only from rest, so a second press during a show does not restart it.
    if (pressed(button) && isAtStart(button) && !isFinished(setup.puzzle)) {
        play(button, {.speed = pressSpeed});
        lightsCounter = 0;
    }
    if (isUpdate() && isAtEnd(button)) {
        // With 5 steps in the order, the counter lights bulbs up to 5, stays dark up to 6 and then
        // ends the show, after about 3 seconds.
        lightsCounter += stepsPerSecond * Time::deltaTime;
        // One dark step ends the show.
        if (lightsCounter > static_cast<float>(setup.order.size() + 1)) {
            play(button, {.speed = pressSpeed, .target = 0});
            lightsCounter = 0;
        }
    }
    follow(setup.buttons.back());
}

void ShownSequence::showStep() const {
    const auto step = static_cast<size_t>(lightsCounter);
    // Between shows the counter is 0, which would otherwise count as step 0 and keep the first
    // bulb lit.
    const int lit = lightsCounter > 0 && step < setup.order.size() ? setup.order[step] : -1;
    for (int i = 0; i + 1 < std::ssize(setup.buttons); ++i) {
        float& brightness = setup.bulbs[i]->current;
        brightness = moveTowards(brightness, i == lit ? 1.0f : 0.0f, lightSpeed * Time::deltaTime);
    }
}

}  // namespace hx

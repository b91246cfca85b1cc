/*
 * Steps through the phases of lit bulbs as button 0 is pressed, turning the tiles with each phase,
 * and passes counted presses to `order`. `phase` drives the bulbs, the tiles' facing and which
 * buttons show.
 */
#include "levels/box/mechanics/BulbCode.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float pressSpeed = 20;
constexpr float bulbSpeed = 4;
constexpr float turnSpeed = 10;
constexpr int phaseButton = 0;

}  // namespace

BulbCode::BulbCode(Setup given) : setup(std::move(given)) {
    glow(setup.buttons);
    glow(setup.bulbs);
    for (const ButtonGroup& back : std::span(setup.buttons).last(setup.tiles.size())) back.button->visible = false;
}

PuzzleState BulbCode::process() {
    const PuzzleState before = order.state();
    for (int i = 0; i < std::ssize(setup.buttons); ++i) processButton(i, before.solved);
    // With five phases, phase 4 is even and turns the tiles to their start; once they arrive,
    // phase 0 takes over.
    if (isLastPhase() && isAtStart(setup.tiles[0])) phase = 0;
    for (Element* tile : setup.tiles) play(tile, {.speed = turnSpeed, .target = phase % 2});
    return before;
}

void BulbCode::processButton(int index, bool solved) {
    Element* button = setup.buttons[index].button;
    // The front buttons still show in phase 1, while the tiles are turning away.
    if (index != phaseButton && index <= std::ssize(setup.tiles)) button->visible = phase <= 1 || isLastPhase();
    // No phase follows the last.
    const bool ignored = solved || (index == phaseButton && isLastPhase());
    if (spring(button, pressSpeed, isAtStart(button) && !ignored)) {
        if (index == phaseButton) ++phase;
        order.judge(index);
    }
    follow(setup.buttons[index]);
    float& bulb = setup.bulbs[index]->current;
    // A phase bulb of -1 matches no index, so every bulb fades out.
    bulb = moveTowards(bulb, setup.phaseBulbs.at(phase) == index ? 1.0f : 0.0f, bulbSpeed * Time::deltaTime);
}

}  // namespace hx

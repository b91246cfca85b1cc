/*
 * Turns the length of a press into a hop across the grid. The buttons are read only while the
 * figure stands on its cell; a press starts the clock, and the release works out where to go. The
 * walker's cell changes at once, and the figure glides after it.
 */
#include "levels/box/mechanics/HeldHops.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "levels/box/mechanics/StampLayers.h"

namespace hx {
namespace {

constexpr float pressSpeed = 20, lampSpeed = 10;
/// How near the figure must be to its cell to count as standing on it.
constexpr float arrival = 0.001f;

}  // namespace

HeldHops::HeldHops(Setup given) : setup(std::move(given)), walker(setup.figure) {
    for (const ButtonGroup& group : setup.buttons) buttons.emplace_back(HoldButton::Setup{.button = group});
    glow(setup.lamps);
    for (Element* symbol : setup.stamps) symbol->visible = false;
}

bool HeldHops::hasArrived() const {
    return distance(getPosition(setup.figure.figure), getPosition(setup.figure.places[walker.cell])) < arrival;
}

std::optional<HeldHops::Hop> HeldHops::process(bool live) {
    const bool arrived = hasArrived();
    std::optional<Hop> hop;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!arrived) {
            follow(setup.buttons[i]);
            continue;
        }
        const HoldButton::Move move = buttons[i].process(live);
        if (move == HoldButton::Move::In) pressedAt = Time::now();
        // All buttons share one clock, so a release after another button has cleared it makes no
        // hop.
        if (move != HoldButton::Move::Out || !pressedAt) continue;
        const int seconds = std::min(static_cast<int>(std::floor(Time::now() - *pressedAt)), setup.longest);
        pressedAt.reset();
        const int from = walker.cell;
        std::optional<int> to = from;
        // With longer hops, 2.7 seconds held count as 2 and move the figure 3 cells; a tap still
        // moves it one.
        for (int step = 0; step < (setup.longerHops ? seconds + 1 : 1) && to; ++step) {
            to = setup.figure.board.neighbour(*to, setup.ways[i]);
        }
        // A hop that would leave the grid or meet a wall on any of its cells is dropped whole, not
        // shortened.
        if (!to) continue;
        walker.cell = *to;
        if (!setup.stamps.empty()) stamp(*to, seconds);
        hop = Hop{from, *to, seconds};
    }
    lightLamps();
    walker.glide();
    return hop;
}

PuzzleState HeldHops::stamped() const {
    const int cells = static_cast<int>(setup.figure.places.size());
    // Stamps are numbered layer by layer: with 9 cells, layer 2 of cell 4 is stamp 22.
    return PuzzleState::counting(setup.goal.size(),
                                 [&](int cell) { return setup.stamps[setup.goal[cell] * cells + cell]->visible; });
}

void HeldHops::stamp(int cell, int layer) const {
    stampLayer(setup.stamps, setup.figure.places.size(), cell, layer);
}

void HeldHops::lightLamps() const {
    const float held = pressedAt ? Time::now() - *pressedAt : 0;
    for (int k = 0; k < std::ssize(setup.lamps); ++k) {
        // With one lamp lit at once, 1.5 seconds light lamps 0 and 1; with three, 0.5 seconds
        // already light lamps 0 to 2.
        const bool lit = pressedAt && held + static_cast<float>(setup.litAtOnce - 1) > static_cast<float>(k);
        play(setup.lamps[k], {.speed = lampSpeed, .target = lit ? 1 : 0});
    }
}

}  // namespace hx

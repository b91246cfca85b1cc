#include "levels/box/mechanics/FlipAllButOne.h"

namespace hx {
namespace {

constexpr int columns = 3;
constexpr float flipSpeed = 5;
/// A tile turns between its front and its back, never on to its last stop.
constexpr int front = 0, back = 1;

}  // namespace

FlipAllButOne::FlipAllButOne(Setup given)
    : setup(std::move(given)), levers{setup.columnLever, setup.rowLever}, flipButton({.button = setup.flip}) {
    if (setup.reset) resetButton.emplace(SpringButton::Setup{.button = *setup.reset});
    for (Element* lever : levers) setHotspots(lever, columns, {.snapSpeed = 1});
    for (Element* tile : setup.tiles) {
        setHotspots(tile, 3);
        setToHotspot(tile, setup.start);
    }
}

PuzzleState FlipAllButOne::process() {
    const auto state = setup.pattern.empty() ? PuzzleState{} : PuzzleState::counting(setup.tiles.size(), [&](int k) {
        return getHotspot(setup.tiles[k]) == setup.pattern.at(k);
    });
    const bool open = !isFinished(setup.puzzle);
    if (!open) lock(levers);
    for (Element* lever : levers) dragLinear(lever);
    if (flipButton.process(open)) setup.turns == Turns::allButAimed ? flipAllButAimed() : turnUpAimed();
    if (resetButton && resetButton->process(open)) resetAll();
    return state;
}

Element* FlipAllButOne::aimed() const {
    // A lever that is let go between two stops counts as the nearer one before it has glided there.
    return setup.tiles.at(getHotspot(setup.columnLever) + columns * getHotspot(setup.rowLever));
}

void FlipAllButOne::flipAllButAimed() const {
    const Element* kept = aimed();
    for (Element* tile : setup.tiles) {
        // A tile on its way is judged by where it is now.
        if (tile != kept) play(tile, {.speed = flipSpeed, .target = tile->current < 0.5f ? back : front});
    }
}

void FlipAllButOne::turnUpAimed() const {
    Element* tile = aimed();
    play(tile, {.speed = flipSpeed, .target = back});
    // Out of the way of what its back carries.
    lock(tile);
}

void FlipAllButOne::resetAll() const {
    for (Element* tile : setup.tiles) play(tile, {.speed = flipSpeed, .target = setup.start});
}

}  // namespace hx

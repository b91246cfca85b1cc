// The modes, marks and hints of cage 22's X/O boards.
#include "levels/cage/level22/XOBoard.h"

#include "levels/cage/frame/CageSteps.h"

namespace hx {

namespace {

constexpr float glowSpeed = 4;

}  // namespace

// `setup` is declared before `marks` in the class, so it is already filled when `marks` reads its
// lists through `this->setup`; the parameter has been moved from by then.
XOBoard::XOBoard(Setup setup)
    : setup(std::move(setup)),
      marks({.layers = {this->setup.crosses, this->setup.noughts},
             .areas = this->setup.areas,
             .patterns = {this->setup.wanted},
             .press = TogglePattern::Press::FromStart,
             .speed = glowSpeed,
             .selector = {.buttons = this->setup.modes, .followers = this->setup.modeGlows}}) {}

void XOBoard::process() {
    if (solved) return;
    marks.process();
    changeModes();
    if (!marks.shows(0)) return;
    marks.deselect();
    // Once `solved` is set, `changeModes` no longer runs to see the buttons come up, so the edges
    // are put out here.
    playAll(setup.edges, {.speed = glowSpeed, .target = 0});
    LevelBase::play(setup.box);
    solved = true;
}

void XOBoard::changeModes() const {
    const ElementList* hints[]{&setup.crossHints, &setup.noughtHints};
    for (size_t mode = 0; mode < 2; ++mode) {
        const Element* button = setup.modes[mode];
        if (!LevelBase::hasEnded(button)) continue;
        if (LevelBase::isAtEnd(button)) {
            playAll(setup.edges, {.speed = glowSpeed});
            playAll(*hints[mode], {.speed = glowSpeed});
            playAll(*hints[1 - mode], {.speed = glowSpeed, .target = 0});
        } else if (LevelBase::isAtStart(button)) {
            // On a switch from crosses to noughts, the cross button comes up while the other goes
            // down; the edges stay lit if that other one is at least half way.
            if (!LevelBase::isAtEnd(setup.modes[1 - mode], 0.5f))
                playAll(setup.edges, {.speed = glowSpeed, .target = 0});
            playAll(*hints[mode], {.speed = glowSpeed, .target = 0});
        }
    }
}

}  // namespace hx

#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Buttons that go in under a finger sweeping over them, in a press begun on them or on their panel. Once the finger
/// lifts, every button that is in comes back out, unless all of them are in: then they stay, and the puzzle is solved.
/// A button still on its way in comes back once it has arrived.
class SweepButtons : Mechanic {
public:
    struct Setup {
        /// Where a sweep may begin besides the buttons.
        Ref<Element> panel;
        ButtonGroups buttons;
        /// The steps that all of them in are worth; fewer count one step a button.
        int total;
        float speed = 20;
    };

    explicit SweepButtons(Setup setup);
    PuzzleState process();

private:
    bool isSweeping() const;

    const Setup setup;
};

}  // namespace hx

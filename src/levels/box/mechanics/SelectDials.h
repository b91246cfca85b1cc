#pragma once

#include "levels/box/mechanics/SpringButton.h"

namespace hx {

/// Dials that are worked by two buttons: one selects the next dial, which lights up, and the other turns it on by a
/// stop. Solved when all stand on stop 0.
class SelectDials : Mechanic {
public:
    struct Setup {
        /// One of each for every dial: the part that turns, and the two on it that light up.
        ElementList rotators, faces, symbols;
        /// For selecting, then for turning.
        ButtonGroups buttons;
        /// For every dial, how many stops it has and on which it starts.
        Table<int> stops, start;
        /// How brightly the face of the dial that the buttons work lights up: enough to pick it out among coloured
        /// medallions; a face that glows of itself wants less.
        float faceGlow = 1.0f;
    };

    explicit SelectDials(Setup setup);
    PuzzleState process();

private:
    void turnSelected();
    void lightSelected(bool on);

    const Setup setup;
    SpringButton selectButton, turnButton;
    size_t selected = 0;
};

}  // namespace hx

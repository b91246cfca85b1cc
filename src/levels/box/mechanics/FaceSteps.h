#pragma once

#include "levels/box/mechanics/FaceLever.h"

namespace hx {

/// Cards that a lever turns between their front and their back, with a button on each face: the twins of a card. The
/// puzzle runs through steps, played on the front (even steps, the lever at its start) and on the back (odd steps, at
/// its end). At each step a group of cards must have the button of the step's face in. On the step's face, beside each
/// button whose twin is in, a ring shows green for the group and red for the others. Pushing a green one lets its twin
/// out; pushing a red one throws the puzzle back a step. When the group is in and the lever stands at the step's end,
/// the next step begins: its face's buttons come out, the other face's go in.
class FaceSteps : Mechanic {
public:
    struct Setup {
        /// The lever and the cards, whose first stands for all.
        FaceLever::Setup turning;
        /// By card.
        ElementList front, back;
        /// By card, those of the front and then those of the back: the light on each button, and round it the plain
        /// ring and the two marks.
        ElementList lights, rings, greens, reds;
        /// By step and card: 1 where the card's button belongs to the step's group.
        Table<Table<int>> groups;
        float buttonSpeed = 20, resetSpeed = 10, leverSpeed = 20;
    };

    explicit FaceSteps(Setup setup);
    PuzzleState process();

private:
    int cards() const { return static_cast<int>(setup.front.size()); }
    bool inGroup(int card) const { return setup.groups[step][card] != 0; }
    bool onBack() const { return step % 2 != 0; }
    void mark() const;
    void testStep();
    void setFaces() const;
    void press(int card, bool back, bool solved);
    void light(int card, bool back) const;

    const Setup setup;
    FaceLever lever;
    int step = 0;
};

}  // namespace hx

#pragma once

#include "levels/box/mechanics/HoldButton.h"

namespace hx {

/// A mask that turns while a button is held, taken hold of only with the mask at its start, and that runs back by
/// itself once let go: the more whole turns were wound, the slower. Let go just after a whole turn, it runs back
/// through one more. Each of a row of buttons takes a press only while the mask stands at its own mark; they count in
/// the order of the row, and a press out of turn starts the count again.
class WoundMask : Mechanic {
public:
    struct Setup {
        HoldButton::Setup winder;
        Ref<Element> mask;
        int marks;
        ButtonGroups buttons;
        /// The mark at which each button takes a press.
        Table<int> buttonMarks;
        /// Turns per second.
        float windSpeed = 0.5f;
        /// Running back, after each number of whole turns wound; the last holds for any more.
        Table<float> unwindSpeeds = {0.8f, 0.6f, 0.4f, 0.2f};
        /// How far into the next turn a whole turn is still kept for running back.
        float keepsTurnFor = 0.2f;
    };

    explicit WoundMask(Setup setup);
    PuzzleState process();

    int turnsWound() const { return turns; }

private:
    void turnMask();

    const Setup setup;
    HoldButton winder{setup.winder};
    int counted = 0;
    int turns = 0;
    bool keptTurn = false;
};

}  // namespace hx

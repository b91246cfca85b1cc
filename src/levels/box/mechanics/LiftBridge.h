#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A piece to be walked from a start ledge over a row of lifts to a finish ledge. Tapped, a button picks its lift, and
/// the pump lever raises the picked lift while it is pulled; a lift sinks back by itself a while after its last raise,
/// carrying the piece with it, which can then not be held. The piece steps between two places only where they are not
/// one fully down and the other fully up, never onto a lift that is on its way, and on or off a ledge only over a
/// fully raised lift. Progress is the place that the piece is nearest, counted from the start ledge.
class LiftBridge : Mechanic {
public:
    struct Setup {
        int puzzle;
        /// One for each lift, in a radio group: the first starts in.
        ButtonGroups buttons;
        Ref<Element> pump;
        ElementList lifts;
        /// What one whole pull adds to each lift.
        Table<float> raise;
        Ref<Element> piece, start, finish;
    };

    explicit LiftBridge(Setup setup);
    PuzzleState process();

private:
    void pump();
    /// The places that the piece may not head for from the one that it is nearest.
    ElementList taken(int place) const;
    /// Answers whether the piece stands on a lift that sank in this event.
    bool sink(int place);
    void pick(bool solved) const;

    const Setup setup;
    const ElementList places;
    std::vector<float> raisedAt;
};

}  // namespace hx

#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Plates that slide from one home out to slots, on side A. A start button arms the check, which counts from the first
/// plate on and sinks a cylinder for each; a plate that it finds on a wrong slot sends all of them home.
class PlateNetwork : Mechanic {
public:
    struct Setup {
        ElementList plates;
        /// The slots, and last the home.
        ElementList points;
        /// The slot of each plate.
        Table<int> targets;
        ElementList cylinders;
        /// The order in which they sink.
        Table<int> cylinderOrder;
        ButtonGroup button;
        /// The puzzle's gem shard: the solved plates let go of the finger until it flies.
        Ref<Element> shard;
    };

    explicit PlateNetwork(Setup setup);
    PuzzleState process();

private:
    /// The progress that arming the check is worth: more than any number of plates before it.
    int armed() const { return static_cast<int>(setup.plates.size()) + 1; }
    int countPlaced() const;
    int countRight();
    void moveCylinders(int progress) const;
    void movePlates(bool solved) const;

    const Setup setup;
    const ElementList home{setup.points.back()};
    PointMap tracks;
    /// When the plates were last sent home.
    float resetTime = 0;
};

}  // namespace hx

#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Wheels that the finger rolls, all of which must be let go on their own stops. They count only together.
class CardWheels : Mechanic {
public:
    struct Setup {
        int puzzle;
        ElementList wheels;
        int stops;
        /// The stop of each wheel.
        Table<int> targets;
        /// The axle in the world. A stroke upwards raises `current` when it points to the player's right.
        Vec3 axle;
        /// The axle of a wheel on a real table, where the box may stand any way round.
        Vec3 (*arAxle)(const Element* wheel);
        /// A wheel counts as soon as its target is the nearest stop, before it has snapped to it.
        bool countsWhenNearest = false;
    };

    /// Choices for `arAxle`.
    static Vec3 ownLeft(const Element* wheel);
    static Vec3 viewersLeft(const Element* wheel);

    explicit CardWheels(Setup setup);
    PuzzleState process();

private:
    void roll(Element* wheel) const;
    bool isRight(Element* wheel, int target) const;

    const Setup setup;
};

}  // namespace hx

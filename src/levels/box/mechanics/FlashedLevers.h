#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Levers set to a row of patterns, one after another. The pattern that is due shows on the lamps only for a moment
/// after the flash lever, pulled and let go, springs back; setting the levers to it moves on to the next.
class FlashedLevers : Mechanic {
public:
    struct Setup {
        int puzzle;
        /// It rests at its start and creeps back there once let go.
        Ref<Element> flash;
        /// Two-ended levers, and a lamp over each.
        ElementList levers, lamps;
        /// For each step, 1 for each lever that must stand at its end.
        Table<Table<int>> patterns;
        /// How long the lamps stay lit once the flash lever is nearly back.
        float shownFor = 0.3f;
    };

    explicit FlashedLevers(Setup setup);
    PuzzleState process();

private:
    bool fits(int step) const;
    void light() const;

    const Setup setup;
    int step = 0;
    /// When the flash lever was last seen on its way back above its rest; 0 before that.
    float flashedAt = 0;
};

}  // namespace hx

#pragma once

#include <vector>

#include "framework/LevelBase.h"

namespace hx {

/// Dials, wheels or levers that open something when each rests on its stop of the code.
class DialCode {
public:
    enum class Turn {
        Above,   ///< A dial that faces the player, circled by the finger.
        Facing,  ///< A wheel about its own forward axis, rolled by the finger.
        Linear,  ///< A lever pulled along its clip.
    };

    struct Setup {
        ElementList dials;
        std::vector<int> code;  ///< A stop for each dial.
        ElementList areas = {};
        int stops = 6;  ///< Evenly spaced; round the circle when circular.
        bool circular = true;
        Turn turn = Turn::Facing;
        float radius = 0.05f;      ///< Of a wheel.
        float speed = 1;           ///< Turns of the dial for each of the finger. A dial from above usually has -1.
        float vibrateLength = -1;  ///< Of a lever's ticks.
        /// Each dial must rest on its stop, neither held nor moving; else its nearest stop counts as soon as it is let
        /// go.
        bool resting = true;
        /// The stop on which each dial starts; without them the dials start where the scene puts them.
        std::vector<int> starts = {};
    };

    /// Gives the dials their areas, their stops, to which they snap when let go, and their starts.
    explicit DialCode(Setup setup);

    /// The dials follow the finger.
    void turn() const;
    /// Each dial stands at its stop of the code.
    bool atCode() const;
    /// Both, in this order: true in every event in which the code stands.
    bool process() const {
        turn();
        return atCode();
    }

    const Setup setup;
};

}  // namespace hx

#pragma once

#include <vector>

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Levers and a master lever that rules them all, in one of two ways.
///
/// - `Carries`: the levers must show one and then the other of two combinations, and the master carries them all by
///   its own travel. Once one combination stands, any other combination that is let go sends all the levers home.
/// - `Sets`: the master sets the stop that the others may keep. A lever let go below the master drops to its start,
///   and one let go at or above it comes to rest on the master's stop. Each lever counts on its own while it is not
///   held and its nearest stop is its own in the one combination, even while it only runs past it.
class MasterLevers : Mechanic {
public:
    enum class Rule { Carries, Sets };

    struct Setup {
        ElementList levers;
        Ref<Element> master;
        int stops;
        /// The stop of each lever in each combination: two for `Carries`, one for `Sets`.
        std::vector<Table<int>> combinations;
        /// For `Carries`: lit from the first combination on (and while the levers go home), and once both have stood.
        Ref<Element> reachedLight{}, solvedLight{};
        Rule rule = Rule::Carries;
        /// For `Sets`: the puzzle whose levers lock once it is solved or finished.
        int puzzle = -1;
    };

    explicit MasterLevers(Setup setup);
    PuzzleState process();

private:
    enum class Stage { None, First, Second, Solved, GoingHome };

    PuzzleState carryCombinations();
    void carry();
    void judge();
    void goHome();
    bool isAt(int combination) const;

    PuzzleState setStops();

    const Setup setup;
    Stage stage = Stage::None;
    /// For `Sets`: the lever last seen in the finger, or -1; the master is never let go through it.
    int held = -1;
};

}  // namespace hx

#pragma once

#include <array>

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Levers that must show one and then the other of two combinations, and a master lever that carries them all by its
/// own travel. Once one combination stands, any other combination that is let go sends all the levers home.
class MasterLevers : Mechanic {
public:
    struct Setup {
        ElementList levers;
        Ref<Element> master;
        int stops;
        /// The stop of each lever, in either combination.
        std::array<Table<int>, 2> combinations;
        /// Lit from the first combination on (and while the levers go home), and once both have stood.
        Ref<Element> reachedLight, solvedLight;
    };

    explicit MasterLevers(Setup setup);
    PuzzleState process();

private:
    enum class Stage { None, First, Second, Solved, GoingHome };

    void carry();
    void judge();
    void goHome();
    bool isAt(int combination) const;

    const Setup setup;
    Stage stage = Stage::None;
};

}  // namespace hx

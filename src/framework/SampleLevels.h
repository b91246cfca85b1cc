#pragma once

#include "framework/LevelBase.h"

namespace hx {

/// The least that a box level consists of. No scene runs it.
class LevelBasic : public LevelBase {
public:
    static inline Ref<Element> camOverview;

    static void init();
    static void processEvent(InteractionEvent event);

    /// Where a box runs its three puzzles and tells the box rules how far each has come.
    static void processBox() {}
    static void processItems() {}
};

/// The flags with which a cage level starts out. No scene runs it.
class LevelTemplate : public LevelBase {
public:
    static inline bool PUZZLE1Solved = false, PUZZLE2Solved = false, PUZZLE3Solved = false, PUZZLE4Solved = false,
                       PUZZLE5Solved = false, PUZZLE6Solved = false, PUZZLE7Solved = false, PUZZLE8Solved = false,
                       PUZZLE9Solved = false, PUZZLE10Solved = false, PUZZLE11Solved = false, PUZZLE12Solved = false;
    static inline bool noteDoorOpened = false;

    static void init() {}
};

}  // namespace hx

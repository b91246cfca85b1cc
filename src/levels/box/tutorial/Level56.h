#pragma once

#include "levels/box/frame/BoxLevel.h"
#include "levels/box/tutorial/TutorialGuide.h"

namespace hx {

/// The tutorial: a box with one small puzzle for each gesture, and a guide who leads through them.
class Level56 : public BoxLevel<Level56, LevelBase56> {
public:
    static void processEvent(InteractionEvent type);
    static void processBox();

    static int tutorialPhase() { return level->guide.tutorialPhase; }
    static int tutorialPhaseAR() { return level->guide.tutorialPhaseAR; }

private:
    TutorialPuzzles puzzles;
    TutorialGuide guide{puzzles};
};

}  // namespace hx

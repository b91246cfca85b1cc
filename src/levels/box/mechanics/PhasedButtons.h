#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Buttons that are pressed phase by phase, while a sprung lever steps from one phase to the next and round again.
/// The light beside each phase's cue button burns until that phase is done; which buttons are in is never shown.
class PhasedButtons : Mechanic {
public:
    struct Setup {
        int puzzle;
        /// Each button with the light on its cap.
        ButtonGroups buttons;
        /// One beside each button, which the rules light as the phase's cue.
        ElementList cueLights;
        Ref<Element> lever;
        /// The cue button of each phase.
        Table<int> cues;
        /// A phase wants every button in once, and its cue is in from the start. Otherwise it wants its cue alone.
        bool everyButton = false;
        /// A wrong press undoes every phase. Otherwise it starts the phase in hand over, and a done phase takes no
        /// press at all.
        bool wrongUndoesAll = false;
    };

    explicit PhasedButtons(Setup setup);
    PuzzleState process();

private:
    int stepsOfAPhase() const;
    void judge(int button);
    /// The buttons that a phase has in when it is entered.
    void enter(int phase);
    void processLever();

    const Setup setup;
    int current = 0;
    std::vector<bool> done;
    /// In the phase in hand.
    std::vector<bool> in;
};

}  // namespace hx

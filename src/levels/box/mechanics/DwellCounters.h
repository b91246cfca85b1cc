#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A lever with a counter at each stop but the first. The counter nearest the lever ticks on, and wraps when all its
/// lamps are lit. Solved when every counter is full, or shows its target; with phases, when every counter shows its
/// target of the last phase, each phase beginning once all show those of the one before.
///
/// With `passes`, a counter belongs to each stretch between two stops instead, and counts the times the lever comes
/// over it. One pass too many clears them all and sends the lever back to its start, even once the puzzle is solved.
class DwellCounters : Mechanic {
public:
    struct Setup {
        int puzzle;
        Ref<Element> lever;
        /// Those of the first counter, then those of the next.
        ElementList leds;
        /// How many lamps each counter has.
        Table<int> sizes;
        /// The count that each counter must show; empty for all its lamps. With targets, the progress is the number
        /// of counters that show theirs.
        Table<int> targets = {};
        /// With more than one, `targets` holds a count for each counter in each phase, phase after phase, and the
        /// progress adds up the counters of the phases that are done.
        int phases = 1;
        /// One for each counter in each phase, counter after counter: a lamp of another kind that stands in, during
        /// its phase, for the lamp that its counter's target lights last, and glows as that one would.
        ElementList marks = {};
        bool passes = false;
        /// The counters, in the order in which they must be filled: one counts only while all before it are full,
        /// and a tick past full puts out every counter. Without it, a counter wraps by itself.
        Table<int> order = {};
    };

    explicit DwellCounters(Setup setup);
    PuzzleState process();

private:
    void tick();
    /// Clears what the order does not allow.
    void keepOrder();
    void countPass();
    void runBack() const;
    void showCounts() const;
    void showMarks() const;
    int target(size_t counter) const { return setup.targets[phase * counts.size() + counter]; }
    /// The lamp that the counter's target lights last in that phase.
    Element* targetLamp(size_t counter, int inPhase) const;
    PuzzleState state() const;

    const Setup setup;
    std::vector<int> counts;
    int lastStop = 0;
    /// Only grows.
    int phase = 0;
    /// When the lever came to its stop, or that stop's counter last ticked.
    float since = 0;
};

}  // namespace hx

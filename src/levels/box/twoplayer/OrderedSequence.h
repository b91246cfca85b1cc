#pragma once

#include <vector>

#include "framework/Element.h"

namespace hx {

/// An order in which parts are to be pressed. Each step is one part, or a group of parts that may come in any order
/// among themselves. It only judges: what a press does to the parts is the level's, and so is who judges, since on
/// two devices only one of them may.
class OrderedSequence {
public:
    /// What a part that was pressed again, after it counted, does.
    enum class Repeats {
        /// Nothing: a part that counted is passed over until the order starts again.
        Ignored,
        /// Nothing if it is the one that counted last; otherwise it is judged like any other.
        LastIgnored,
        /// It is judged like any other: a button that comes back out may be pressed again.
        Judged,
    };
    enum class Verdict {
        /// Passed over: a repeat, or the order is complete.
        None,
        /// Counted, and its step still waits for others of its group.
        Counted,
        /// Counted, and it finished a step.
        Step,
        /// Counted, and it finished the last step.
        Complete,
        /// Not the one that was due: the order starts again.
        Wrong,
    };
    struct Setup {
        std::vector<ElementList> steps;
        Repeats repeats = Repeats::Ignored;
    };

    explicit OrderedSequence(Setup setup);
    /// An order of single parts.
    static OrderedSequence of(const ElementList& parts, Repeats repeats = Repeats::Ignored);

    Verdict judge(const Element* part);
    void restart();
    /// Takes the count that the partner's device reached; numbers outside the order are held to it.
    void setStepsDone(int steps);

    int stepsDone() const { return done; }
    int stepCount() const { return static_cast<int>(setup.steps.size()); }
    bool isComplete() const { return done == stepCount(); }
    /// The parts of the step that is due, counted ones and all; empty once complete.
    const ElementList& due() const;
    /// Whether the part belongs to the step that is due and has not counted in it yet.
    bool isDue(const Element* part) const;
    /// The parts counted, in their order.
    const std::vector<const Element*>& counted() const { return entries; }

private:
    bool isRepeat(const Element* part) const;

    const Setup setup;
    int done = 0;
    /// The parts counted so far, of the steps done and of the one that is due.
    std::vector<const Element*> entries;
};

}  // namespace hx

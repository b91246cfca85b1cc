/*
 * Keeps two pieces of state in step, the number of steps done and the list of parts counted, and
 * derives everything else from them. A press goes through judge, which passes over repeats,
 * restarts on a part that isn't due and otherwise records it.
 */
#include "levels/box/twoplayer/OrderedSequence.h"

#include <algorithm>

namespace hx {

OrderedSequence::OrderedSequence(Setup given) : setup(std::move(given)) {}

OrderedSequence OrderedSequence::of(const ElementList& parts, Repeats repeats) {
    std::vector<ElementList> steps;
    for (Element* part : parts) steps.push_back({part});
    return OrderedSequence({.steps = std::move(steps), .repeats = repeats});
}

OrderedSequence::Verdict OrderedSequence::judge(const Element* part) {
    // Repeats are sifted out before the order is checked, so under Ignored a part listed in two
    // steps counts only in the first.
    if (isComplete() || isRepeat(part)) return Verdict::None;
    if (!isDue(part)) {
        // The wrong part isn't counted towards the new run, even if it is the first step's.
        restart();
        return Verdict::Wrong;
    }
    entries.push_back(part);
    const ElementList& step = due();
    if (std::ranges::any_of(step, [&](const Element* member) { return isDue(member); })) return Verdict::Counted;
    ++done;
    return isComplete() ? Verdict::Complete : Verdict::Step;
}

void OrderedSequence::restart() {
    done = 0;
    entries.clear();
}

void OrderedSequence::setStepsDone(int steps) {
    done = std::clamp(steps, 0, stepCount());
    // What the partner counted is not known part by part: the steps done stand for it.
    entries.clear();
    for (int step = 0; step < done; ++step) {
        // A group goes in as listed, not as pressed, so LastIgnored then compares with its last
        // listed part.
        for (const Element* part : setup.steps[static_cast<size_t>(step)]) entries.push_back(part);
    }
}

const ElementList& OrderedSequence::due() const {
    static const ElementList none;
    return isComplete() ? none : setup.steps[static_cast<size_t>(done)];
}

bool OrderedSequence::isDue(const Element* part) const {
    const auto isPart = [&](const Element* entry) { return entry == part; };
    if (std::ranges::none_of(due(), isPart)) return false;
    // Not yet counted in this step: counted no more often than the steps done hold it.
    auto earlier = std::ranges::count_if(entries, isPart);
    // For steps A, B, A with two done, A was counted once and the done steps hold one, leaving 0:
    // due again.
    for (int step = 0; step < done; ++step)
        earlier -= std::ranges::count_if(setup.steps[static_cast<size_t>(step)], isPart);
    return earlier <= 0;
}

bool OrderedSequence::isRepeat(const Element* part) const {
    switch (setup.repeats) {
        case Repeats::Ignored: return std::ranges::find(entries, part) != entries.end();
        case Repeats::LastIgnored: return !entries.empty() && entries.back() == part;
        case Repeats::Judged: return false;
    }
    return false;
}

}  // namespace hx

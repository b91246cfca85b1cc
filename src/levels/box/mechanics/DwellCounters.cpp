/*
 * Turns the stops where a lever rests, or the stretches it crosses, into counts, and shows those
 * on rows of lamps. In an event the lever moves and the counts change first, through `tick` at the
 * stops or `countPass` over the stretches; then the state is worked out, and last the lamps and
 * marks are drawn. The state is taken before the phase moves on and the drawing comes after it, so
 * the two can differ for one event.
 */
#include "levels/box/mechanics/DwellCounters.h"

#include <algorithm>
#include <numeric>
#include <ranges>
#include <utility>

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float tickSeconds = 0.7f;
constexpr float lampSpeed = 20;
/// Of a lever that went one pass too far, per second.
constexpr float runBackSpeed = 2;

}  // namespace

DwellCounters::DwellCounters(Setup given) : setup(std::move(given)), counts(setup.sizes.size()) {
    // Without `passes`, stop 0 is the one at which nothing ticks; with it, n stretches lie between
    // n + 1 stops. Either way there is one stop more than there are counters.
    setHotspots(setup.lever, static_cast<int>(counts.size()) + 1, {.snapSpeed = 1});
    glow(setup.leds);
    glow(setup.marks);
    showMarks();
}

PuzzleState DwellCounters::process() {
    // Passes go on counting after the box has taken the puzzle as solved, and may still run over.
    if (isFinished(setup.puzzle) && !setup.passes) lock(setup.lever);
    if (setup.passes) {
        runBack();
        countPass();
    } else {
        dragLinear(setup.lever);
        tick();
    }
    // With 3 counters and 2 phases, the event that shows all 3 targets reports 3 of 6. From the
    // next event on, the counts are held against the second phase's targets, on top of those 3.
    const PuzzleState reached = state();
    // The next phase shows at once, while this event still reports the one that was done.
    if (phase + 1 < setup.phases && reached.progress == (phase + 1) * static_cast<int>(counts.size())) ++phase;
    showCounts();
    showMarks();
    if (reached.solved && !setup.passes) setup.lever->focused = false;
    return reached;
}

PuzzleState DwellCounters::state() const {
    // No count stays above its size, so the sum reaches the number of lamps only when every
    // counter is full. This needs `leds` to hold exactly as many lamps as `sizes` adds up to.
    if (setup.targets.empty()) return {std::reduce(counts.begin(), counts.end()), static_cast<int>(setup.leds.size())};
    const PuzzleState shown = PuzzleState::counting(counts.size(), [&](int i) { return counts[i] == target(i); });
    const int perPhase = static_cast<int>(counts.size());
    return {phase * perPhase + shown.progress, setup.phases * perPhase};
}

void DwellCounters::tick() {
    const int stop = getHotspot(setup.lever);
    // A new stop restarts the wait, so time spent at one stop does not count towards a tick at
    // another.
    if (std::exchange(lastStop, stop) != stop) since = Time::now();
    if (stop == 0 || Time::now() - since <= tickSeconds || isFinished(setup.puzzle)) return;
    since = Time::now();
    if (setup.order.empty()) {
        // With a size of 3 the count runs 0, 1, 2, 3, 0.
        counts[stop - 1] = (counts[stop - 1] + 1) % (setup.sizes[stop - 1] + 1);
        return;
    }
    ++counts[stop - 1];
    keepOrder();
}

// Runs after the tick has been added. With sizes {2, 3} and order {1, 0}, a tick at counter 0
// while counter 1 stands at 2 gives {1, 2}, and the loop takes it back to {0, 2}. Once counter 1
// is at 3, counter 0 keeps its ticks, and its third one, past its size of 2, clears both.
void DwellCounters::keepOrder() {
    const auto isOver = [&](size_t counter) { return counts[counter] > setup.sizes[counter]; };
    if (std::ranges::any_of(std::views::iota(size_t{0}, counts.size()), isOver)) std::ranges::fill(counts, 0);
    bool fullSoFar = true;
    for (const int counter : setup.order) {
        if (!fullSoFar) counts[counter] = 0;
        fullSoFar = fullSoFar && counts[counter] == setup.sizes[counter];
    }
}

void DwellCounters::runBack() const {
    Element* lever = setup.lever;
    if (lever->usable) {
        dragLinear(lever);
        return;
    }
    if (!isUpdate()) return;
    lever->current = moveTowards(lever->current, 0.0f, runBackSpeed * Time::deltaTime);
    // `countPass` took both of these away. Until they are given back it counts nothing, so the way
    // back over the stretches adds no passes.
    if (isAtStart(lever)) {
        lever->usable = true;
        lever->hotspotSnapSpeed = 1;
    }
}

void DwellCounters::countPass() {
    Element* lever = setup.lever;
    const int stop = getHotspot(lever);
    if (stop == lastStop || !lever->usable) return;
    // A jump over several stretches in one event counts once: on the stretch next to the stop it came to.
    const int stretch = stop > lastStop ? stop - 1 : stop;
    lastStop = stop;
    if (++counts[stretch] <= setup.sizes[stretch]) return;
    lock(lever);
    // Without snapping, the stops do not pull at the lever while `runBack` moves it. `lastStop` is
    // set to where that run ends, so that arriving there is not taken for a pass.
    lever->hotspotSnapSpeed = 0;
    lastStop = 0;
    std::ranges::fill(counts, 0);
}

void DwellCounters::showCounts() const {
    auto led = setup.leds.begin();
    for (size_t counter = 0; counter < counts.size(); ++counter) {
        for (int rank = 0; rank < setup.sizes[counter]; ++rank) {
            // With sizes {2, 3} and counts {1, 2}, lamps 0, 2 and 3 are lit, and 1 and 4 are dark.
            play(*led++, {.speed = lampSpeed, .target = counts[counter] > rank ? 1 : 0});
        }
    }
}

Element* DwellCounters::targetLamp(size_t counter, int inPhase) const {
    const int count = setup.targets[inPhase * counts.size() + counter];
    if (count < 1) return nullptr;
    // With sizes {2, 3}, counter 1 begins at lamp 2, and its target of 2 ends on lamp 2 + 2 - 1 =
    // 3. A target of 0 lights nothing and so has no lamp.
    const int first = std::reduce(setup.sizes.begin(), setup.sizes.begin() + static_cast<std::ptrdiff_t>(counter));
    return setup.leds[first + count - 1];
}

void DwellCounters::showMarks() const {
    if (setup.marks.empty()) return;
    for (size_t counter = 0; counter < counts.size(); ++counter) {
        // The target lamps of all phases are shown before the current one is hidden. Phases may
        // share a lamp, and in a single loop a later phase would bring it back.
        for (int each = 0; each < setup.phases; ++each) {
            if (Element* lamp = targetLamp(counter, each)) lamp->visible = true;
        }
        for (int each = 0; each < setup.phases; ++each) {
            // Marks run counter after counter, but `targets` runs phase after phase, hence the
            // different index here and in `targetLamp`.
            Element* mark = setup.marks[counter * setup.phases + each];
            Element* lamp = targetLamp(counter, each);
            mark->visible = each == phase && lamp;
            if (!mark->visible) continue;
            lamp->visible = false;
            mark->current = lamp->current;
        }
    }
}

}  // namespace hx

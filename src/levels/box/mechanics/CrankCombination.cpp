/*
 * Turns two cranks and judges them by one of three rules: both at their ends, each let go on its
 * own count, or a series of counts in order. process() turns and shows the cranks first, so the
 * judging works on fresh counts. The counts add up signed turns and are not cleared by a miss, so
 * a new try goes on from where the cranks stand.
 */
#include "levels/box/mechanics/CrankCombination.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace hx {
namespace {

/// Per second.
constexpr float lampSpeed = 4;

}  // namespace

CrankCombination::CrankCombination(Setup given) : setup(std::move(given)) {
    const bool circular = setup.rule != Rule::bothAtEnds;
    for (const Crank& crank : setup.cranks) {
        setHotspots(crank.handle, setup.stops, {.circular = circular, .snapSpeed = setup.snapSpeed});
        if (crank.light) crank.light->animateMaterialTo = 1;
    }
    glow(setup.stepLamps);
}

// True only in the call that opens the lock. Later calls still turn the cranks and move the
// displays, but judge nothing.
bool CrankCombination::process() {
    for (int crank = 0; crank < 2; ++crank) {
        turn(crank);
        show(crank);
    }
    if (isUpdate()) showSteps();
    if (opened) return false;
    switch (setup.rule) {
        case Rule::bothAtEnds: return judgeBothAtEnds();
        case Rule::eachOnItsCount: return isUpdate() && judgeEachOnItsCount();
        case Rule::inOrder: return isUpdate() && judgeInOrder();
    }
    return false;
}

void CrankCombination::turn(int crank) {
    Element* handle = setup.cranks[crank].handle;
    rotateAbove(handle, {.speed = setup.cranks[crank].speed, .deadZoneMin = 0.1f});
    // Under this rule the cranks are not circular and their counts stay untouched.
    if (setup.rule == Rule::bothAtEnds) return;
    // A step of more than half a turn between two events went the short way, across the start.
    const float position = handle->current, last = lastPositions[crank];
    counts[crank] += position - last;
    // From 0.9 to 0.1 the difference is -0.8, and adding 1 makes it 0.2 forwards; from 0.1 to 0.9
    // it becomes -0.2.
    if (std::abs(last - position) > 0.5f) counts[crank] += position < 0.5f ? 1.0f : -1.0f;
    lastPositions[crank] = position;
}

void CrankCombination::show(int crank) const {
    const Crank& each = setup.cranks[crank];
    const float position = each.handle->current, count = counts[crank];
    const bool once = setup.rule == Rule::bothAtEnds;
    if (each.ahead) each.ahead->current = once || count > 0 ? position : 0;
    // A count of -0.25 leaves the handle at 0.75, so this shows 0.25 while the other display rests
    // at 0.
    if (each.behind) each.behind->current = !once && count < 0 ? 1 - position : 0;
    if (each.needle) {
        const auto [from, to] = setup.scale;
        each.needle->current = std::clamp((count - from) / (to - from), 0.0f, 1.0f);
    }
}

void CrankCombination::showSteps() const {
    // Two phases make a step, so phase 5, the third step being held, lights two lamps.
    const int taken = phase < 0 ? 0 : phase / 2;
    for (size_t k = 0; k < setup.stepLamps.size(); ++k) {
        Element* lamp = setup.stepLamps[k];
        // The remainder lets several rows of lamps show the same steps: with 3 steps, lamps 0 and
        // 3 light together.
        const float lit = static_cast<int>(k % setup.steps.size()) < taken ? 1.0f : 0.0f;
        lamp->current = moveTowards(lamp->current, lit, lampSpeed * Time::deltaTime);
    }
}

bool CrankCombination::onCount(const Step& step) const {
    // Half the distance between two stops: with 8 stops a count may be off by less than 0.0625
    // turns.
    const float tolerance = 0.5f / static_cast<float>(setup.stops);
    return std::abs(counts[step.crank] - step.turns) < tolerance;
}

bool CrankCombination::judgeBothAtEnds() {
    const bool atEnds =
        std::ranges::all_of(setup.cranks, [](const Crank& crank) { return crank.handle->current >= 1; });
    if (!atEnds) return false;
    open({0, 1});
    return true;
}

bool CrankCombination::judgeEachOnItsCount() {
    for (const Step& step : setup.steps) {
        Progress& now = progress[step.crank];
        if (now == Progress::idle && held(step.crank)) now = Progress::held;
        // A crank is judged only when let go. One that is done stays done, however it is turned
        // afterwards.
        if (now != Progress::held || held(step.crank)) continue;
        if (!onCount(step)) {
            now = Progress::idle;
            continue;
        }
        now = Progress::done;
        if (Element* light = setup.cranks[step.crank].light) play(light, {.speed = 5});
        if (progress[1 - step.crank] == Progress::done) {
            // Only the crank let go last is locked here.
            open({step.crank});
            return true;
        }
    }
    return false;
}

bool CrankCombination::judgeInOrder() {
    // Phase -1 follows a mistake and waits until both cranks are free. Otherwise an even phase 2k
    // waits for the crank of step k to be taken, and 2k + 1 for it to be let go.
    if (phase < 0) {
        if (!held(0) && !held(1)) phase = 0;
        return false;
    }
    const Step& step = setup.steps[phase / 2];
    const int other = 1 - step.crank;
    if (phase % 2 == 0) {
        if (held(step.crank)) {
            ++phase;
        } else if (held(other)) {
            // Taking the wrong crank first loses all steps; once the right one is held, the other
            // is no longer looked at.
            phase = -1;
        }
        return false;
    }
    if (held(step.crank)) return false;
    if (!onCount(step)) {
        phase = -1;
        return false;
    }
    ++phase;
    // With three steps, the last release makes the phase 6, and 6 / 2 = 3 opens the lock.
    if (phase / 2 < static_cast<int>(setup.steps.size())) return false;
    open({0});
    return true;
}

void CrankCombination::open(std::initializer_list<int> locked) {
    opened = true;
    for (const int crank : locked) setup.cranks[crank].handle->usable = false;
}

}  // namespace hx

/*
 * One rule is fixed at set-up and picks the path of each event. Under `Sets`, levers and master
 * are dragged, a release is turned into a run to rest, and the resting levers are counted. Under
 * `Carries`, a small state machine moves from None through First or Second to Solved, or to
 * GoingHome and back to None. There `carry` moves the levers, `judge` changes the stage once
 * nothing is held, and `goHome` resets it.
 */
#include "levels/box/mechanics/MasterLevers.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float snapSpeed = 1;
constexpr float homeSpeed = 2;
constexpr float lightSpeed = 4;
/// How fast a lever that the master stops runs to its rest.
constexpr float dropSpeed = 10;

}  // namespace

MasterLevers::MasterLevers(Setup given) : setup(std::move(given)) {
    // Levers that the master stops never settle by themselves.
    const float leverSnap = setup.rule == Rule::Sets ? 0 : snapSpeed;
    for (Element* lever : setup.levers) setHotspots(lever, setup.stops, {.snapSpeed = leverSnap});
    setHotspots(setup.master, setup.stops, {.snapSpeed = snapSpeed});
    if (setup.rule == Rule::Carries) glow({setup.reachedLight, setup.solvedLight});
}

PuzzleState MasterLevers::process() {
    return setup.rule == Rule::Sets ? setStops() : carryCombinations();
}

PuzzleState MasterLevers::setStops() {
    // The master is the last that the finger may hold, after the levers.
    const int count = static_cast<int>(setup.levers.size());
    for (int k = 0; k <= count; ++k) {
        Element* lever = k < count ? setup.levers[k].get() : setup.master.get();
        dragLinear(lever);
        // With four levers the master gets index 4, which the release check below never reaches,
        // so letting go of the master moves no lever.
        if (lever->focused) held = k;
    }
    int progress = 0;
    for (int k = 0; k < count; ++k) {
        Element* lever = setup.levers[k];
        if (k == held && !lever->focused) {
            // Cleared at once, so that one release starts the run only once.
            held = -1;
            // Positions are compared, not stops: a lever slightly below the master falls to 0 even
            // if both are nearest to the same stop. With the master at stop 2, a lever let go
            // above it runs to 2.
            const int rest = lever->current < setup.master->current ? 0 : getHotspot(setup.master);
            play(lever, {.speed = dropSpeed, .target = rest});
        }
        if (!lever->focused && getHotspot(lever) == setup.combinations.front().at(k)) ++progress;
    }
    const PuzzleState state{progress, count};
    // A negative number means that no box puzzle is tied to the levers, and it must not reach
    // `isFinished`, which uses it as an index.
    if (state.solved || (setup.puzzle >= 0 && isFinished(setup.puzzle))) {
        lock(setup.levers);
        lock(setup.master);
    }
    return state;
}

PuzzleState MasterLevers::carryCombinations() {
    // Read before the stage can change in this event. Going home counts as 0, so the progress
    // falls back from 1.
    const int progress = stage == Stage::Solved ? 2 : stage == Stage::First || stage == Stage::Second ? 1 : 0;
    const PuzzleState state{progress, 2};
    if (!state.solved && stage != Stage::GoingHome) carry();
    // Tested anew and not as an else branch, because `carry` may have just set this stage.
    if (stage == Stage::GoingHome && isUpdate()) goHome();
    if (isUpdate()) {
        const float step = lightSpeed * Time::deltaTime;
        float& reached = setup.reachedLight->current;
        reached = moveTowards(reached, stage != Stage::None ? 1.0f : 0.0f, step);
        float& solved = setup.solvedLight->current;
        solved = moveTowards(solved, stage == Stage::Solved ? 1.0f : 0.0f, step);
    }
    return state;
}

void MasterLevers::carry() {
    Element* master = setup.master;
    const float before = master->current;
    dragLinear(master);
    // The real movement of the master, taken after the drag: if it goes from 0.25 to 0.5, a lever
    // at 0.5 is moved to 0.75.
    const float travel = master->current - before;
    for (Element* lever : setup.levers) {
        // Carried levers ride along unsnapped; one that meets its end stays there while the master goes on.
        lever->hotspotSnapSpeed = master->focused ? 0 : snapSpeed;
        dragLinear(lever);
        offset(lever, travel);
    }
    const bool anyHeld =
        master->focused || std::ranges::any_of(setup.levers, [](const Element* lever) { return lever->focused; });
    // Combinations that are only passed during a drag do not count, since judging waits until
    // neither the master nor a lever is held.
    if (!anyHeld) judge();
}

void MasterLevers::judge() {
    const bool first = isAt(0), second = isAt(1);
    switch (stage) {
        case Stage::None: stage = first ? Stage::First : second ? Stage::Second : Stage::None; break;
        // Staying on the combination already reached is no mistake, so the stage holds until the
        // levers settle on something else. Either combination may come first.
        case Stage::First: stage = second ? Stage::Solved : first ? Stage::First : Stage::GoingHome; break;
        case Stage::Second: stage = first ? Stage::Solved : second ? Stage::Second : Stage::GoingHome; break;
        default: break;
    }
}

bool MasterLevers::isAt(int combination) const {
    const Table<int>& stops = setup.combinations[combination];
    for (size_t i = 0; i < setup.levers.size(); ++i) {
        if (getHotspot(setup.levers[i]) != stops.at(i)) return false;
    }
    return true;
}

void MasterLevers::goHome() {
    bool allHome = true;
    const auto lower = [&](Element* lever) {
        // Repeated on each step, so a lever grabbed on the way does not stay in the finger.
        lever->focused = false;
        offset(lever, -homeSpeed * Time::deltaTime);
        // The move comes before this test, so every lever keeps running even after one has been
        // found short of its start.
        allHome = allHome && isAtStart(lever);
    };
    for (Element* lever : setup.levers) lower(lever);
    lower(setup.master);
    if (allHome) stage = Stage::None;
}

}  // namespace hx

#include "levels/box/mechanics/OrderedLevers.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float snapSpeed = 2;
constexpr float runBackSpeed = 2;

}  // namespace

OrderedLevers::OrderedLevers(Setup given) : setup(std::move(given)) {
    for (Element* lever : setup.levers) setHotspots(lever, 2, {.snapSpeed = snapSpeed});
}

PuzzleState OrderedLevers::process() {
    const PuzzleState state{pushed, static_cast<int>(setup.order.size())};
    if (!state.solved && pushed != runningBack) followFinger();
    if (pushed == runningBack) runBack();
    return state;
}

void OrderedLevers::followFinger() {
    for (int i = 0; i < std::ssize(setup.levers); ++i) {
        Element* lever = setup.levers[i];
        lever->usable = !isAtEnd(lever);
        dragLinear(lever);
        if (!isAtEnd(lever)) continue;
        lever->focused = false;
        const bool isNext = i == setup.order[pushed];
        if (!isNext && !isOutOfTurn(i)) continue;
        pushed = isNext ? pushed + 1 : runningBack;
        return;
    }
}

bool OrderedLevers::isOutOfTurn(int lever) const {
    const auto turn = std::ranges::find(setup.order, lever);
    return turn != setup.order.begin() && !isAtEnd(setup.levers[*std::prev(turn)]);
}

void OrderedLevers::runBack() {
    for (Element* lever : setup.levers) {
        lever->focused = false;
        offset(lever, -runBackSpeed * Time::deltaTime);
    }
    const bool allBack = std::ranges::all_of(setup.levers, [](const Element* lever) { return isAtStart(lever); });
    // Snapping would pull a lever towards its end just as fast as it runs back.
    for (Element* lever : setup.levers) lever->hotspotSnapSpeed = allBack ? snapSpeed : 0;
    if (allBack) pushed = 0;
}

}  // namespace hx

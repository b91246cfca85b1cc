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
        lever->usable = !isThere(lever);
        dragLinear(lever);
        if (!isThere(lever)) continue;
        lever->focused = false;
        const bool isNext = i == setup.order[pushed];
        if (!isNext && !isOutOfTurn(i)) continue;
        pushed = isNext ? pushed + 1 : runningBack;
        return;
    }
}

bool OrderedLevers::isOutOfTurn(int lever) const {
    // Its turn in the half under way: the first on the way home, the last on the way back.
    const auto& order = setup.order;
    const auto turn =
        isBack() ? std::ranges::find(order.rbegin(), order.rend(), lever).base() - 1 : std::ranges::find(order, lever);
    const auto firstJudged = order.begin() + std::max(isBack() ? half() : 0, 1);
    return turn >= firstJudged && !isThere(setup.levers[*std::prev(turn)]);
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

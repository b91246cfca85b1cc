/*
 * Plates move on a star of tracks, and their nearest points are read as the answer. Before the
 * button is in, progress counts the plates that are out; afterwards it counts the right ones on
 * top of a fixed bonus. The reset time links the parts: the button and the check set it, and the
 * plate movement obeys it by drawing all plates home for half a second.
 */
#include "levels/box/mechanics/PlateNetwork.h"

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float pressSpeed = 20;
constexpr float cylinderSpeed = 5;
constexpr float returnSeconds = 0.5f;
constexpr float dragSpeed = 2;
constexpr Vec3 panelNormal{0, 0, 1};

}  // namespace

PlateNetwork::PlateNetwork(Setup given) : setup(std::move(given)) {
    glow(setup.button);
    const ElementList slots(setup.points.begin(), setup.points.end() - 1);
    // Home leads to every slot and each slot only back home, so a plate passes home between two
    // slots.
    tracks[home[0]] = slots;
    for (Element* slot : slots) tracks[slot] = home;
}

PuzzleState PlateNetwork::process() {
    Element* button = setup.button.button;
    // With 3 plates, arming is worth 4 and the total is 7, so plates merely put out, 3 at most,
    // stay below an armed check.
    const PuzzleState state{isAtEnd(button) ? armed() + countRight() : countPlaced(),
                            armed() + static_cast<int>(setup.plates.size())};
    if (pressed(button) && isAtStart(button) && !state.solved) {
        play(button, {.speed = pressSpeed});
        // Starting the check also sends the plates home, so they are placed anew under it.
        resetTime = Time::now();
    }
    moveCylinders(state.progress);
    movePlates(state.solved);
    follow(setup.button);
    if (state.solved && isAtStart(setup.shard)) {
        for (Element* plate : setup.plates) plate->focused = false;
    }
    return state;
}

int PlateNetwork::countPlaced() const {
    const auto isOut = [&](const Element* plate) { return getClosestElement(plate, setup.points) != home[0]; };
    return static_cast<int>(std::ranges::count_if(setup.plates, isOut));
}

int PlateNetwork::countRight() {
    int right = 0;
    for (size_t i = 0; i < setup.plates.size(); ++i) {
        const Element* point = getClosestElement(setup.plates[i], setup.points);
        if (point == setup.points[setup.targets[i]]) {
            // A plate at home or still under the finger is undecided: it ends the count without
            // sending anything home.
            ++right;
        } else if (point == home[0] || setup.plates[i]->focused) {
            break;
        } else {
            resetTime = Time::now();
        }
    }
    return right;
}

void PlateNetwork::moveCylinders(int progress) const {
    for (int i = 0; i < std::ssize(setup.cylinders); ++i) {
        // With 3 plates, progress 4 keeps all cylinders up, and 5 sinks the first in the order,
        // since 5 is more than 4 + 0. While the button still goes in, progress is at most 3, so
        // all rise.
        const bool raised = !isAtStart(setup.button.button) && progress <= armed() + i;
        play(setup.cylinders[setup.cylinderOrder[i]], {.speed = cylinderSpeed, .target = raised ? 1 : 0});
    }
}

void PlateNetwork::movePlates(bool solved) const {
    for (Element* plate : setup.plates) {
        // For this time home is the only point offered, and the lock keeps the finger from holding
        // a plate back.
        if (Time::now() < resetTime + returnSeconds) {
            lock(plate);
            dragAlongPointList(plate, home, panelNormal, {.snapSpeed = 1});
        } else {
            plate->usable = !solved;
            dragAlongPointNetwork(plate, tracks, panelNormal, {.maxSpeed = dragSpeed});
        }
    }
}

}  // namespace hx

/*
 * Drags two levers along each track and counts the target pairs that their places form, on
 * whatever track they appear. Levers 2t and 2t + 1 belong to track t, and the places are listed
 * track by track. A button steps through the hints, of which one is shown at a time.
 */
#include "levels/box/mechanics/TrackPairs.h"

namespace hx {
namespace {

constexpr float pressSpeed = 20;
constexpr float snapSpeed = 1;
constexpr Vec3 panelNormal{0, 0, 1};

}  // namespace

// Six levers make 3 tracks, so 15 places give a length of 5. There must be at least two levers, or
// this divides by zero.
TrackPairs::TrackPairs(Setup given)
    : setup(std::move(given)), length(static_cast<int>(setup.places.size() / (setup.levers.size() / 2))) {
    glow(setup.hintButton);
}

PuzzleState TrackPairs::process() {
    showHint();
    const int tracks = static_cast<int>(setup.levers.size() / 2);
    for (int track = 0; track < tracks; ++track) {
        const auto first = setup.places.begin() + track * length;
        const ElementList upwards(first, first + length);
        // The odd lever gets the same places in reverse order, but placeOf numbers them from the
        // first place for both levers.
        const ElementList downwards(upwards.rbegin(), upwards.rend());
        drag(2 * track, upwards);
        drag(2 * track + 1, downwards);
    }
    const PuzzleState state{countPairs(), static_cast<int>(setup.targets.size())};
    if (isFinished(setup.puzzle) || state.solved) lock(setup.levers);
    return state;
}

int TrackPairs::placeOf(int lever) const {
    const int track = lever / 2;
    const auto first = setup.places.begin() + track * length;
    const ElementList places(first, first + length);
    // A lever between two places counts as standing in the nearer one, even while it is dragged.
    const Element* nearest = getClosestElement(setup.levers[lever], places);
    for (int place = 0; place < length; ++place) {
        if (places[place] == nearest) return place;
    }
    return 0;
}

void TrackPairs::showHint() {
    for (size_t i = 0; i < setup.hints.size(); ++i) setup.hints[i]->visible = static_cast<int>(i) == hint;
    follow(setup.hintButton);
    if (spring(setup.hintButton.button, pressSpeed, !isFinished(setup.puzzle))) {
        hint = (hint + 1) % static_cast<int>(setup.hints.size());
    }
}

void TrackPairs::drag(int lever, const ElementList& track) const {
    // The partner's place is taken, so that the two never cross.
    const int partner = lever ^ 1;
    Element* taken = setup.places[(lever / 2) * length + placeOf(partner)];
    dragAlongPointList(setup.levers[lever], track, panelNormal, {.taken = {taken}, .snapSpeed = snapSpeed});
}

int TrackPairs::countPairs() const {
    const int tracks = static_cast<int>(setup.levers.size() / 2);
    std::vector<bool> used(tracks);
    int shown = 0;
    for (const auto& [odd, even] : setup.targets) {
        for (int track = 0; track < tracks; ++track) {
            // A track serves one target only, so a pair listed twice needs two tracks that show
            // it. In a target the odd lever's place comes first.
            if (!used[track] && placeOf(2 * track + 1) == odd && placeOf(2 * track) == even) {
                used[track] = true;
                ++shown;
                break;
            }
        }
    }
    return shown;
}

}  // namespace hx

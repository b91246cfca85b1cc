#pragma once

#include "levels/box/mechanics/SpringButton.h"

namespace hx {

/// Tracks of places, each with two levers that cannot pass each other. Solved when the tracks show every target pair,
/// one pair to a track, on whichever tracks. A button turns over the plates of a hint, one at a time.
class TrackPairs : Mechanic {
public:
    struct Setup {
        int puzzle;
        /// Lever 2k and lever 2k + 1 run on track k, the odd one on the side of the lower places.
        ElementList levers;
        /// The places of every track in order along it, track after track; all tracks are as long.
        ElementList places;
        /// For each pair, the places of the odd and of the even lever on a track.
        Table<std::array<int, 2>> targets;
        ButtonGroup hintButton;
        /// Shown one at a time, the first at the start.
        ElementList hints;
    };

    explicit TrackPairs(Setup setup);
    PuzzleState process();

    /// The place on its track nearest to the lever.
    int placeOf(int lever) const;

private:
    void showHint();
    void drag(int lever, const ElementList& track) const;
    int countPairs() const;

    const Setup setup;
    const int length;
    int hint = 0;
};

}  // namespace hx

#pragma once

#include "levels/box/mechanics/Board.h"

namespace hx {

/// The piece that swipes steer over a board. Its cell changes at once, and its object glides after it.
class MazeFigure : Mechanic {
public:
    struct Setup {
        /// The camera of the side on which swipes count.
        Ref<Element> camera;
        Ref<Element> figure;
        /// A marker for each cell.
        ElementList places;
        Board board;
        /// How fast the figure glides after its cell, in world units per second on the table.
        float speed = 1;
        /// The markers count where they stand at set-up, in their parent, which is the figure's: for a figure that is
        /// one of them.
        bool fixedPlaces = false;
    };

    explicit MazeFigure(Setup given);

    std::optional<Way> swipe() const { return swipeOn(setup.camera); }
    /// Goes to the next cell that way; false if it cannot.
    bool step(Way way);
    /// Goes one cell if this event brings a swipe that the board allows.
    bool followSwipe();

    /// The figure's object stands on the marker of its cell.
    bool isAtRest() const;

    /// Moves the figure's object, with its sound, on Update events.
    void glide() const;
    /// The same, in silence, for another piece on this board.
    void glide(Element* piece, int toCell) const;

    int cell = 0;

private:
    const Setup setup;
    std::vector<Vec3> fixed;
};

}  // namespace hx

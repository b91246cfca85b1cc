#pragma once

#include "levels/box/mechanics/HoldButton.h"
#include "levels/box/mechanics/MazeFigure.h"

namespace hx {

/// A figure on a grid that direction buttons move, and whose moves are worth as much as the button was held: lamps
/// count the hold while the button is in, and the figure leaves its cell only once the button is let go. Presses wait
/// until the figure stands on its cell. The hold can stamp one of the symbols of the cell that the figure enters.
class HeldHops : Mechanic {
public:
    struct Setup {
        /// One button for each way, in the order of `ways`.
        ButtonGroups buttons;
        Table<Way> ways;
        /// The figure, a marker for each cell, and the grid.
        MazeFigure::Setup figure;
        /// They count the hold: this many burn as soon as any time has passed, and another with each whole second.
        ElementList lamps;
        int litAtOnce = 1;
        /// The most whole seconds that count.
        int longest;
        /// Every whole second held makes the hop a cell longer; otherwise each hop is one cell.
        bool longerHops = false;
        /// Layers of symbols, one in each cell per layer, numbered layer by layer: a hop of n whole seconds shows the
        /// symbol of layer n in the cell that it ends on, and hides that cell's others.
        ElementList stamps = {};
        /// The layer that each cell must show in the end.
        Table<int> goal = {};
    };
    struct Hop {
        int from, to;
        /// Whole seconds held, up to `longest`.
        int seconds;
    };

    explicit HeldHops(Setup setup);

    /// The hop that a release starts in this event, if any. Buttons only go in while it is `live`.
    std::optional<Hop> process(bool live = true);
    /// The cells that show their goal's stamp.
    PuzzleState stamped() const;
    /// The figure stands on its cell.
    bool hasArrived() const;

    int cell() const { return walker.cell; }
    /// Sends the figure elsewhere, to glide there.
    void sendTo(int cell) { walker.cell = cell; }

private:
    void stamp(int cell, int layer) const;
    void lightLamps() const;

    const Setup setup;
    std::vector<HoldButton> buttons;
    MazeFigure walker;
    /// When the button that is in was pressed.
    std::optional<float> pressedAt;
};

}  // namespace hx

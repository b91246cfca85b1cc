#pragma once

#include <optional>

#include "levels/box/mechanics/SpringButton.h"

namespace hx {

/// A square board of lamps with a lamp under each column. Held, the selector button moves the light under the columns
/// one column on at each beat; held, the climb button raises a light up the chosen column, from the lowest dark lamp
/// upwards over the lit ones, and leaves it lit where it is let go. Solved when a lit path, from lamp to lamp beside
/// or above one another, joins the two ends. The reset puts every lamp out.
class LampClimb : Mechanic {
public:
    /// Seconds between a press and the first step, and between the steps while it is held.
    static constexpr float beat = 0.7f;

    struct Setup {
        ButtonGroup selector, climb;
        SpringButton::Setup reset;
        /// The board row by row from the top, then one lamp under each column.
        ElementList lamps;
        int columns;
        /// The two lamps that the path must join.
        int from, to;
        float buttonSpeed = 40, lampSpeed = 20, resetSpeed = 10;
    };

    explicit LampClimb(Setup setup);
    PuzzleState process();

    /// The lit lamps of the board that a path joins to `from`.
    std::vector<bool> joined() const;

private:
    /// Answers whether the button is down.
    bool hold(const ButtonGroup& group, bool solved);
    void select() const;
    void climb();
    std::optional<int> chosenColumn() const;
    bool isLit(int lamp) const { return !isAtStart(setup.lamps[lamp]); }
    void light(int lamp, bool on) const;

    const Setup setup;
    const int cells;
    SpringButton reset;
    /// When the last beat of a held button fell; none while neither is held.
    std::optional<float> beatAt;
    /// The lamp that the climb has lit, while the climb button is held.
    std::optional<int> climber;
};

}  // namespace hx

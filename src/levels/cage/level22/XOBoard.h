#pragma once

#include <string>

#include "framework/LevelBase.h"
#include "levels/cage/frame/TogglePattern.h"

namespace hx {

/// One of cage 22's X/O boards: a mode button for the crosses and one for the noughts, and nine tiles on which a tap
/// switches the mark of the mode that is down, so that a tile may carry both. While a mode is down the tiles' edges
/// glow and that mode's hints light. When every mark stands as the board wants, the buttons come up, the edges go
/// dark and the board's box opens; the hints stay as they were.
class XOBoard {
public:
    struct Setup {
        ElementList areas;  ///< Tiles 1 to 9, row by row.
        ElementList crosses;
        ElementList noughts;
        ElementList edges;
        ElementList modes;  ///< The cross mode button, then the noughts'.
        ElementList modeGlows;
        ElementList crossHints;
        ElementList noughtHints;
        Ref<Element> box;
        /// A character for each tile's cross, then each tile's nought: `1` on and `0` off; spaces are read past.
        std::string wanted;
    };

    explicit XOBoard(Setup setup);

    /// Once an event, until `solved`.
    void process();

    bool solved = false;
    const Setup setup;

private:
    void changeModes() const;

    TogglePattern marks;
};

}  // namespace hx

#pragma once

#include "levels/box/mechanics/SpringButton.h"

namespace hx {

/// Two levers aim at a tile of a square field, and a trigger pushes it over for good. Solved when the buttons that
/// some of the tiles hide are in.
class PushTiles : Mechanic {
public:
    struct Setup {
        int puzzle;
        /// Row by row. A tile's clip has it pushed at 0.5, and its collider shields its button until then.
        ElementList tiles;
        Ref<Element> columnLever, rowLever;
        /// The trigger, then every hidden button.
        ButtonGroups buttons;
    };

    explicit PushTiles(Setup setup);
    PuzzleState process();

private:
    void pushAimedTile() const;

    const Setup setup;
    const ElementList levers;
    SpringButton trigger;
};

}  // namespace hx

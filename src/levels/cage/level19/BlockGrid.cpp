/*
 * Notes every block's foot, then bars points to each block in turn and drags it along the network.
 * The feet are not read again between drags, so a block's move counts for the others, and for the
 * result, only from the next call.
 */
#include "levels/cage/level19/BlockGrid.h"

#include "engine/scene/SceneObject.h"

namespace hx {

BlockGrid::BlockGrid(Setup given) : setup(std::move(given)), grid{setup.columns}, drag(setup.drag) {
    feet.reserve(setup.blocks.size());
    others.reserve(setup.blocks.size());
    // Each block's own neighbours where it cannot fit, and the others' cells.
    size_t most = setup.network.keys().size();
    for (const Block& block : setup.blocks) most += static_cast<size_t>(block.length) * 2;
    drag.taken.reserve(most);
}

Element* BlockGrid::footOf(const Element* slider) const {
    return LevelBase::getClosestElement(slider, setup.network.keys());
}

bool BlockGrid::process() {
    feet.clear();
    for (const Block& block : setup.blocks) feet.push_back(footOf(block.slider));
    bool solved = true;
    for (size_t moving = 0; moving < setup.blocks.size(); ++moving) {
        const Block& block = setup.blocks[moving];
        others.clear();
        for (size_t other = 0; other < setup.blocks.size(); ++other)
            if (other != moving) others.push_back({feet[other], setup.blocks[other].length});
        drag.taken.clear();
        // With a moving block of length 2 and another of length 2 whose foot is on cell 3 of a
        // column, cells 3, 4 and 2 are barred: from 2 it would cover 3.
        grid.blocked(block.length, setup.network.neighbours(feet[moving]), others, drag.taken);
        LevelBase::dragAlongPointNetwork(block.slider, setup.network, block.slider->gameObject->up(), drag);
        solved = solved && feet[moving] == block.goal && !block.slider->focused;
    }
    return solved;
}

}  // namespace hx

#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Layers of symbols, one in each cell per layer, numbered layer by layer: shows the symbol of that layer in the cell
/// and hides the cell's others, so that a cell shows at most one.
inline void stampLayer(const ElementList& stamps, size_t cells, int cell, int layer) {
    for (size_t k = cell; k < stamps.size(); k += cells) stamps[k]->visible = false;
    stamps[layer * cells + cell]->visible = true;
}

}  // namespace hx

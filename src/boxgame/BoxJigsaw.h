#pragma once

#include "engine/scene/Routine.h"

namespace hx {

/// Collects jigsaw pieces. Campaign position p owns piece 2p, hidden in the box, and 2p + 1, given by its ending.
struct BoxJigsaw {
    static constexpr int jigsawPiecesPerPack = 20;

    /// Saves a piece as collected, and with `showUI` shows the pack's count. An index with no piece is ignored.
    static void OnJigsawPickup(int jigsawIndex, bool showUI);
    static Routine OnJigsawPickupIE();
    static int GetJigsawPiecesCount(int pack);
    /// Writes the running pack's count onto the panel that the fade shows after the level.
    static void ShowJigsawCountOnEndPanel();
};

}  // namespace hx

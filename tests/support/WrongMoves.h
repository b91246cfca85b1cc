#pragma once

#include <gtest/gtest.h>

#include "boxgame/HexcrateUtils.h"
#include "game/GameDebug.h"
#include "playtest/Player.h"

namespace hx {

/// Moves on one puzzle of a real box, and where they leave it.
struct MoveCase {
    const char* what;
    std::function<void(Player&)> moves;
    /// The share of the puzzle that its light shows afterwards; it is finished at 1 and only then.
    float progress;
};

/// Plays each case from a fresh start, zoomed to the puzzle's side and undisturbed by shakes or horror events.
inline void checkMoves(const char* scene, int puzzle, std::initializer_list<MoveCase> cases) {
    for (const MoveCase& each : cases) {
        SCOPED_TRACE(each.what);
        Playthrough game({scene}, {}, [] { GameDebug::stopTimeFlag = true; });
        Player player(game);
        player.zoomTo(std::array{"ASide", "DSide", "CSide"}[puzzle]);
        each.moves(player);
        player.wait(2);
        EXPECT_NEAR(Part("FrameLight", puzzle)->current, each.progress, 0.001f);
        EXPECT_EQ(HexcrateUtils::puzzleFinished[puzzle], each.progress == 1);
        EXPECT_EQ(game.log.warningsAndErrors(), 0);
    }
}

}  // namespace hx

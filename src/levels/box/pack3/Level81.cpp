#include "LevelBase81.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/LeaderGroups.h"
#include "levels/box/mechanics/LedCharger.h"
#include "levels/box/mechanics/SlidingTiles.h"

namespace hx {

/// Press four groups of buttons in turn, each brought out by its leader; charge a row of lamps and turn them green one
/// by one; and slide two squares of tiles together into their pictures.
class Level81 : public BoxLevel<Level81, LevelBase81> {
public:
    BoxPuzzles processPuzzles() { return {groups.process(), lamps.process(), processSquares()}; }

private:
    PuzzleState processSquares() {
        const PuzzleState bottomState = bottom.state();
        const PuzzleState topState = top.state();
        const PuzzleState state{bottomState.progress + topState.progress, bottomState.total + topState.total};
        if (!state.solved) {
            bottom.takeTaps(slide);
            top.takeTaps(slide);
        }
        slide.process();
        return state;
    }

    LeaderGroups groups{{.tiles = p46TileList, .buttons = p46ButtonGroups, .sequences = p46Sequences, .inTurn = true}};
    LedCharger lamps{{.yellow = p83_LedYellowList,
                      .green = p83_LedGreenList,
                      .total = 35,
                      .charge = p83_PnHButton0Group,
                      .convert = p83_RndButton0Group}};
    SlidingTiles bottom{{.tiles = p24TileBottomList, .gap = 3, .start = p24BottomStart}};
    SlidingTiles top{{.tiles = p24TileTopList, .gap = 3, .start = p24TopStart}};
    SwapMotion slide{{.speed = 4, .scrapes = true}};
};

HX_LEVEL(Level81)

}  // namespace hx

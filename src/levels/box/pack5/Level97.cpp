#include "LevelBase97.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/HeldHops.h"
#include "levels/box/mechanics/LiftBridge.h"
#include "levels/box/mechanics/SelectDials.h"

namespace hx {

/// Hold the arrow buttons for as long as it takes to stamp the picture on the board, walk the pawn over the lifts to
/// its star, and turn the five chessmen until each arrow points at its star.
class Level97 : public BoxLevel<Level97, LevelBase97> {
public:
    Level97() { p127TrackerGray->visible = false; }

    BoxPuzzles processPuzzles() {
        const PuzzleState stamps = board.stamped();
        board.process(!stamps.solved);
        const PuzzleState walk = lifts.process();
        return {stamps, walk, dials.process()};
    }

private:
    HeldHops board{{.buttons = p127ButtonGroups,
                    .ways = {Way::Up, Way::Left, Way::Right, Way::Down},
                    .figure = {.figure = p127Tracker,
                               .places = {p127Symbol00, p127Symbol01, p127Symbol02, p127Symbol03},
                               .board = {.columns = 2},
                               .speed = 1.5f},
                    .lamps = p127LedList,
                    .litAtOnce = p127LitAtOnce,
                    .longest = 2,
                    .stamps = p127SymbolList,
                    .goal = p127Goal}};
    LiftBridge lifts{{.puzzle = 1,
                      .buttons = p128ButtonGroups,
                      .pump = p128Lever1,
                      .lifts = p128TileList,
                      .raise = p128Raise,
                      .piece = p128Lever0,
                      .start = p128LeverPos0,
                      .finish = p128LeverPos1}};
    SelectDials dials{{.rotators = p75_RotatorList,
                       .faces = p75_DialList,
                       .symbols = p75_SymbolList,
                       .buttons = {p75_Button0Group, p75_Button1Group},
                       .stops = p75Hotspots,
                       .start = p75StartHotspot}};
};

HX_LEVEL(Level97)

}  // namespace hx

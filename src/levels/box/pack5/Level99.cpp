#include "LevelBase99.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/LightAllMaze.h"
#include "levels/box/mechanics/TrackPairs.h"
#include "levels/box/mechanics/WoundMask.h"

namespace hx {

/// Set four tracks of paired levers to the pairs that the hint plates show, press five numbered buttons as a wound
/// window runs back over their numbers, and light a walled maze on the way out.
class Level99 : public BoxLevel<Level99, LevelBase99> {
public:
    BoxPuzzles processPuzzles() { return {tracks.process(), window.process(), maze.process()}; }

private:
    TrackPairs tracks{{.puzzle = 0,
                       .levers = p55LeverList,
                       .places = p55PosList,
                       .targets = p55Correct,
                       .hintButton = p55Button0Group,
                       .hints = p55HintList}};
    WoundMask window{{.winder = {p54PnHButton0Group},
                      .mask = p54MaskRotator,
                      .marks = 6,
                      .buttons = p54RndButtonGroups,
                      .buttonMarks = p54Marks}};
    LightAllMaze maze{{.maze = {camCSide, p135_Player, p135_PlayerLocList, {.columns = 4, .walls = p135Walls}},
                       .caps = p135_LightCapList,
                       .firstCapCell = 1,
                       .visits = p135Visits,
                       .reset = {p135_ResButton0Group}}};
};

HX_LEVEL(Level99)

}  // namespace hx

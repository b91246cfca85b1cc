/*
 * Sets up a chase maze, a hold bar and a set of dials from the level's parts and tables, and hands
 * their states on together each time the level is processed.
 */
#include "LevelBase107.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ChaseMaze.h"
#include "levels/box/mechanics/HoldBar.h"
#include "levels/box/mechanics/SelectDials.h"

namespace hx {

/// Reach the star past three chasers, fill the bar by holding its buttons in turn, and bring five dials home.
class Level107 : public BoxLevel<Level107, LevelBase107> {
public:
    // The braces run the calls from left to right, and the states' places match puzzles 0, 1 and 2
    // of the solution.
    BoxPuzzles processPuzzles() { return {chase.process(), bar.process(), dials.process()}; }

private:
    ChaseMaze chase{{.maze = {.camera = camASide,
                              .figure = p148_Player,
                              .places = p148_PlayerLocList,
                              .board = {.columns = 4},
                              .speed = 0.8f},
                     .killers = p148_KillerList,
                     .routes = p148Rounds,
                     .goal = p148Goal}};
    HoldBar bar{{.holds = p158_ButtonGroups, .order = p158Order, .bar = p158_Bar, .empty = p158_RndButton0Group}};
    // A dial is home at stop 0 of four: at pose 0.75 it stands on stop 3, one quarter turn short.
    SelectDials dials{{.rotators = p78_RotatorList,
                       .faces = p78_DialList,
                       .symbols = p78_SymbolList,
                       .buttons = p78_ButtonGroups,
                       .stops = p78Hotspots,
                       .start = p78StartHotspot}};
};

HX_LEVEL(Level107)

}  // namespace hx

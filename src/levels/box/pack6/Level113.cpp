#include "LevelBase113.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/LampClimb.h"
#include "levels/box/mechanics/StampWalk.h"
#include "levels/box/mechanics/SteeredRun.h"

namespace hx {

/// Hold the lever and steer the rider's track clear of five sweeping killers, raise lights up the columns of a lamp
/// board until a lit path joins its two green corners, and walk a tile out and home so that its stamps draw the goal.
class Level113 : public BoxLevel<Level113, LevelBase113> {
public:
    BoxPuzzles processPuzzles() {
        const PuzzleState ridden = ride.process();
        const PuzzleState joined = lamps.process();
        return {ridden, joined, stamps.process()};
    }

private:
    SteeredRun ride{{.lever = p175_Lever0,
                     .button = p175_RndButton0Group,
                     .tracker = p175_Tracker,
                     .foot = p175_Pos0,
                     .head = p175_Pos1,
                     .killers = p175_KillerList}};
    LampClimb lamps{{.selector = p176Button1Group,
                     .climb = p176Button2Group,
                     .reset = {.button = p176ResButton0Group},
                     .lamps = p176LedList,
                     .columns = 5,
                     .from = 4,
                     .to = 20}};
    StampWalk stamps{{.camera = camCSide,
                      .tile = p149Tile4,
                      .cells = p149TileList,
                      .board = {.columns = 3},
                      .full = p149TileGray,
                      .home = 4,
                      .replay = {.button = p149Button0Group},
                      .reset = {.button = p149ResButton0Group},
                      .stamps = p149SymbolList,
                      .goal = stampGoal}};
};

HX_LEVEL(Level113)

}  // namespace hx

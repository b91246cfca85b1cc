#include "LevelBase114.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/FaceLever.h"
#include "levels/box/mechanics/FlashedLevers.h"
#include "levels/box/mechanics/HeldHops.h"
#include "levels/box/mechanics/SpringButton.h"
#include "levels/box/mechanics/SwapTiles.h"

namespace hx {
namespace {

/// Both sixteen-place puzzles report twenty steps, the last four for being whole.
constexpr int steps = 20;
constexpr int capSpeed = 10;
/// The level of a cap that no hop has touched, and of every red cell.
constexpr int fullCap = 3;

PuzzleState inSteps(const PuzzleState& state) {
    return {state.solved ? steps : state.progress, steps};
}

}  // namespace

/// Sort sixteen tiles whose fronts tell their column and whose backs their row, hop a walker over the board until each
/// cap shows the bulbs of the goal, and set three levers to the patterns that the flash lever shows.
class Level114 : public BoxLevel<Level114, LevelBase114> {
public:
    Level114() {
        setHotspots(p178_Lever0, 2, {.snapSpeed = 1});
        for (Element* cap : p179_LightCapList) {
            setHotspots(cap, 4);
            setToHotspot(cap, fullCap);
        }
        for (const int hidden : {0, 1, 5, 6, 8, 9, 10, 12}) p178_HintList[hidden]->visible = false;
        p178_Cutter->visible = false;
        for (Element* lamp : p179RedList) lamp->visible = false;
    }

    BoxPuzzles processPuzzles() {
        const PuzzleState sorted = inSteps(tiles.process());
        faces.process(sorted.solved || Mechanic::isFinished(0));
        const PuzzleState walked = processHops();
        return {sorted, walked, levers.process()};
    }

private:
    PuzzleState processHops() {
        const PuzzleState caps = PuzzleState::counting(
            p179_LightCapList.size(), [](int cell) { return getHotspot(p179_LightCapList[cell]) == capGoal[cell]; });
        const bool wasThere = hops.hasArrived();
        if (const auto hop = hops.process(!caps.solved)) {
            cameFrom = hop->from;
            // The longer the hop, the more bulbs it puts out; a red cell keeps its cap and sends the walker back.
            const int length = hop->seconds + 1;
            if (!isRed(hop->to)) play(p179_LightCapList[hop->to], {.speed = capSpeed, .target = fullCap - length});
        }
        if (reset.process(!caps.solved && wasThere)) {
            hops.sendTo(0);
            cameFrom = 0;
            for (Element* cap : p179_LightCapList) play(cap, {.speed = capSpeed, .target = fullCap});
        }
        if (!wasThere && hops.hasArrived()) land(hops.cell());
        return inSteps(caps);
    }

    void land(int cell) {
        if (!isRed(cell) || cell == cameFrom) {
            for (Element* lamp : p179RedList) lamp->visible = false;
            return;
        }
        p179RedList[redLamp(cell)]->visible = true;
        hops.sendTo(cameFrom);
    }

    static bool isRed(int cell) { return capGoal[cell] == fullCap; }
    /// The red lamps go with the red cells in their order.
    static int redLamp(int cell) {
        int lamp = 0;
        for (int before = 0; before < cell; ++before) lamp += isRed(before) ? 1 : 0;
        return lamp;
    }

    SwapTiles tiles{{.tiles = p178_TileList,
                     .start = tileStart,
                     .twins = {{tileTwins[0], tileTwins[1]}},
                     .carriers = p178_PosList,
                     .marks = {p178_SymbolAList, p178_SymbolBList},
                     .motion = {.speed = 3, .firstLift = 0.04f, .secondLift = 0.02f, .scrapes = true}}};
    FaceLever faces{{.lever = p178_Lever0,
                     .tiles = p178_TileList,
                     .frontLabels = {p178_Hint02, p178_Hint03, p178_Hint07, p178_Hint11},
                     .backLabels = {p178_Hint04, p178_Hint13, p178_Hint14, p178_Hint15}}};
    HeldHops hops{
        {.buttons = p179_ButtonGroups,
         .ways = {Way::Left, Way::Up, Way::Right, Way::Down},
         .figure = {.figure = p179_Player, .places = p179_PlayerLocList, .board = {.columns = 4}, .speed = 1.5f},
         .lamps = p179_LedList,
         .longest = 2,
         .longerHops = true}};
    SpringButton reset{{.button = p179_ResButton0Group}};
    int cameFrom = 0;
    FlashedLevers levers{{.puzzle = 2,
                          .flash = p89_Lever0,
                          .levers = {p89_Lever1, p89_Lever2, p89_Lever3},
                          .lamps = p89_LedList,
                          .patterns = leverSteps}};
};

HX_LEVEL(Level114)

}  // namespace hx

#include "LevelBase104.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/FaceLever.h"
#include "levels/box/mechanics/SwapTiles.h"
#include "levels/box/mechanics/SymbolSteps.h"
#include "levels/box/mechanics/WaveRuns.h"

namespace hx {

/// Walk a frame over sixteen tokens until each shows the pips of its label, sort nine tiles whose fronts tell their
/// column and whose backs tell their row, and find four runs hidden among sixteen buttons by the waves they send.
class Level104 : public BoxLevel<Level104, LevelBase104> {
public:
    Level104() {
        setHotspots(p172_Lever0, 2, {.snapSpeed = 1});
        // The reset button blazes as it goes in.
        p180_ResBLight0->animateMaterialTo = p180_ResButtLight0->animateMaterialTo = 3;
        for (const int hidden : {1, 3, 6, 7, 9, 10}) p172_HintList[hidden]->visible = false;
        p172_Cutter->visible = false;
    }

    BoxPuzzles processPuzzles() {
        const PuzzleState first = tokens.process();
        const PuzzleState second = tiles.process();
        faces.process(second.solved || Mechanic::isFinished(1));
        return {first, second, runs.process()};
    }

private:
    SymbolSteps tokens{{.tracker = {camASide, p180_Tracker, p180_PosList, {.columns = 4}},
                        .kinds = {p180_Symbol0_List, p180_Symbol1_List, p180_Symbol2_List, p180_Symbol3_List},
                        .targets = tokenTargets,
                        .reset = {p180_ResButton0Group},
                        .total = 20}};
    SwapTiles tiles{{.tiles = p172_TileList,
                     .start = tileStart,
                     .carriers = p172_PosList,
                     .marks = {p172_SymbolAList, p172_SymbolBList},
                     .motion = {.speed = 3, .firstLift = 0.04f, .secondLift = 0.02f, .scrapes = true}}};
    FaceLever faces{{.lever = p172_Lever0,
                     .tiles = p172_TileList,
                     .frontLabels = {p172_Hint05, p172_Hint10, p172_Hint11},
                     .backLabels = {p172_Hint00, p172_Hint02, p172_Hint04}}};
    WaveRuns runs{{.buttons = p150ButtonGroups, .runs = buttonRuns}};
};

HX_LEVEL(Level104)

}  // namespace hx

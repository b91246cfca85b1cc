#include "LevelBase88.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/FlipOrder.h"
#include "levels/box/mechanics/LinkedPlates.h"
#include "levels/box/mechanics/LitPresses.h"
#include "levels/box/mechanics/PressSequence.h"

namespace hx {

/// Fill two gauges by holding a button only while the lamp is lit, press four buttons in the order that the plates
/// of a star give, and find the order in which twelve cards turn up.
class Level88 : public BoxLevel<Level88, LevelBase88> {
public:
    BoxPuzzles processPuzzles() {
        const PuzzleState gaugesState = gauges.process();
        const PuzzleState platesState = plates.process();
        const PuzzleState codeState = code.process();
        // Plates moved off the hub show as progress, but only the code solves the puzzle.
        const int total = platesState.total + codeState.total;
        const PuzzleState starState{codeState.solved ? total : platesState.progress + codeState.progress, total};
        return {gaugesState, starState, cards.process()};
    }

private:
    LitHold gauges{{.button = p100PnH2Button0Group,
                    .lamp = p98Led0,
                    .gauges = p100IndicatorList,
                    .rhythms = {p100FirstRhythm, p100SecondRhythm}}};
    LinkedPlates plates{
        {.plates = p77_BigPlateList, .points = p77_PlateLocList, .links = p77Links, .hub = p77Hub, .maxSpeed = 2}};
    PressSequence code{{.buttons = p77_ButtonGroups, .order = p77Code}};
    FlipOrder cards{
        {.tiles = p102TileList, .rightFaces = p102TileSList, .wrongFaces = p102TileXList, .order = p102Correct}};
};

HX_LEVEL(Level88)

}  // namespace hx

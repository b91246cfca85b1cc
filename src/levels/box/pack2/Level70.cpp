/*
 * Advances three puzzles on each call of processPuzzles and returns their states in a fixed order.
 * The chase and the horses are left wholly to their mechanics, while the sun splits its work
 * between a tile board and a motion.
 */
#include "LevelBase70.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ChaseMaze.h"
#include "levels/box/mechanics/SelectDials.h"
#include "levels/box/mechanics/SlidingTiles.h"

namespace hx {

/// Dodge a killer until it is caged, slide the sun together, and stand three horses upright.
class Level70 : public BoxLevel<Level70, LevelBase70> {
public:
    static constexpr BoxOptions options{.remembersPlate = false};

    BoxPuzzles processPuzzles() { return {chase.process(), processSun(), horses.process()}; }

private:
    PuzzleState processSun() {
        // Taken before the taps below, so a tap that completes the sun is reported on the next
        // call at the earliest.
        const PuzzleState state = sun.state();
        if (!state.solved) sun.takeTaps(slide);
        slide.process();
        return state;
    }

    ChaseMaze chase{
        {.maze = {.camera = camASide, .figure = p125_Player, .places = p125_PlayerLocList, .board = {.columns = 2}},
         .killers = p125_KillerList,
         .routes = {killerRoute}}};
    // Tiles count from 0, so gap 3 is the fourth place.
    SlidingTiles sun{{.tiles = p9TileList, .gap = 3, .start = p9Current}};
    SwapMotion slide{{.firstLift = 0.04f, .secondLift = 0.02f, .scrapes = true}};
    SelectDials horses{{.rotators = p66_RotatorList,
                        .faces = p66_SecretDialList,
                        .symbols = p66_SymbolList,
                        .buttons = p66_ButtonGroups,
                        .stops = p66Hotspots,
                        .start = p66StartHotspot}};
};

HX_LEVEL(Level70)

}  // namespace hx

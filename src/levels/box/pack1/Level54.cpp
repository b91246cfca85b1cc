/*
 * Joins three puzzles into one level: a shooting gallery, card wheels with sliding cards as their
 * clue, and a game of pairs. The gallery and the pairs run on their own, while the wheels and the
 * three cards are handled together in processFortune(), where the cards share one motion.
 */
#include "LevelBase54.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/CardWheels.h"
#include "levels/box/mechanics/Pairs.h"
#include "levels/box/mechanics/PushTiles.h"
#include "levels/box/mechanics/SlidingTiles.h"

namespace hx {

/// Shoot the two targets, read three cut-up cards and set the wheels by them, and find three pairs.
class Level54 : public BoxLevel<Level54, LevelBase54> {
public:
    BoxPuzzles processPuzzles() { return {gallery.process(), processFortune(), pairs.process()}; }

private:
    /// The cards are only the clue to the wheels.
    PuzzleState processFortune() {
        const PuzzleState state = wheels.process();
        if (!state.solved) {
            // Once the wheels are solved, the cards take no more taps.
            for (SlidingTiles& card : cards) card.takeTaps(slide);
        }
        // Runs even when the wheels are solved, so a slide already begun is still carried on.
        slide.process();
        return state;
    }

    PushTiles gallery{{.puzzle = 0,
                       .tiles = p10TileList,
                       .columnLever = p10Lever0,
                       .rowLever = p10Lever1,
                       .buttons = p10ButtonGroups}};
    CardWheels wheels{{.puzzle = 1,
                       .wheels = p11CardWheelList,
                       .stops = 5,
                       .targets = p11PuzzleCorrect,
                       .axle = axis::forward,
                       .arAxle = CardWheels::ownLeft}};
    std::array<SlidingTiles, 3> cards{SlidingTiles({.tiles = p11Tile0_List, .gap = 0}),
                                      SlidingTiles({.tiles = p11Tile1_List, .gap = 1}),
                                      SlidingTiles({.tiles = p11Tile2_List, .gap = 0})};
    // Shared by all three cards, which hand it their moves through takeTaps().
    SwapMotion slide{{.speed = 4, .scrapes = true}};
    Pairs pairs{{.tiles = p36TileList, .values = p36Current}};
};

HX_LEVEL(Level54)

}  // namespace hx

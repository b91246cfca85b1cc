/*
 * Plays the card puzzle of Level76, where two levers aim at one card of a three by three grid and
 * a button turns all the others. Further tests pin the binding order of the level's elements and
 * check that its plate is offered although the save already marks a piece as collected.
 */
#include "LevelBase76.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

// Each lever has three positions, so column 1 is at 0.5 and column 2 at 1.
Moves aimAt(int column, int row) {
    return [=](Player& p) {
        p.slide("p13Lever0", column / 2.0f);
        p.slide("p13Lever1", row / 2.0f);
    };
}

TEST(FlipAllButOne, EveryCardButTheAimedOneTurns) {
    const Moves flip = inTurn({tap("p13ButtonFront0"), waits(1)});
    const auto turnedBack = [](Player& p) {
        // Cards on their way back to their clubs are judged by where they stand, so they keep going.
        p.tapQuickly("p13ButtonFront0");
        // Stops in the middle of the turn. The two fatal checks make sure that the next press
        // really meets moving cards.
        p.wait(0.15f);
        ASSERT_GT(Part("p13GridTile1")->current, 0);
        ASSERT_LT(Part("p13GridTile1")->current, 0.5f);
        p.tap("p13ButtonFront0");
    };
    // The reset returns the cards but not the levers: lever 0 keeps the 1 that aimAt(2, 1) gave
    // it.
    const auto leversStay = [](Player& p) {
        p.tap("p13ResButton0");
        p.wait(1);
        EXPECT_EQ(Part("p13Lever0")->current, 1);
        EXPECT_EQ(Part("p13GridTile2")->current, 0.5f);
    };
    // Two turns cancel out. In the solution each diagonal card is aimed at once and turns twice,
    // back to its matching side, while the other six turn three times, which equals once.
    checkMoves(
        "Level76", 1,
        {{"the diagonal matches from the start", waits(0.5f), 3 / 9.0f},
         {"eight turn", flip, 5 / 9.0f},
         {"twice leaves only the two aimed at turned", inTurn({flip, aimAt(1, 0), flip}), 5 / 9.0f},
         {"a second press while they turn", inTurn({flip, turnedBack}), 3 / 9.0f},
         {"the reset", inTurn({aimAt(2, 1), flip, leversStay}), 3 / 9.0f},
         {"the diagonal left alone in turn", inTurn({aimAt(2, 0), flip, aimAt(1, 1), flip, aimAt(0, 2), flip}), 1}});
}

TEST(LevelBase76, BindsInTheOrderOfItsBlocks) {
    Playthrough game({"Level76"});
    ASSERT_EQ(LevelBase::elements.size(), 137);
    const auto at = [](size_t index) { return Part(LevelBase::elements[index]).name(); };
    EXPECT_EQ(at(13), "ItemPlatePickup");
    EXPECT_EQ(at(15), "p69_Rotator3");
    EXPECT_EQ(at(74), "p64");
    EXPECT_EQ(at(135), "HandleFill0R");
    // This list starts with tile 1, so an index into it is not the tile's number.
    EXPECT_EQ(LevelBase76::p64_TileList.at(0), LevelBase76::p64_Tile1);
    EXPECT_EQ(LevelBase76::p69_RotatorList.at(0), LevelBase76::p69_Rotator0);
    EXPECT_EQ(LevelBase76::pList, (ElementList{LevelBase76::p64, LevelBase76::p69}));
}

TEST(BoxShell, TheFortuneTellersBoxOffersItsPlateAgain) {
    Playthrough game({"Level76"}, {}, [] { PlayerSave::current->jigsawCollected[44] = 1; });
    Player(game).waitUntilFree();
    EXPECT_EQ(Game::currentSelectedLevel, 22);
    EXPECT_TRUE(Part("ItemPlatePickup")->visible);
}

}  // namespace
}  // namespace hx

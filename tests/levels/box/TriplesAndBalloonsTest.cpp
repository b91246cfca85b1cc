/*
 * Plays the three puzzles of Level95: levers with a movable stop, button triples and a sliding
 * bunch of tiles. Level997 is defined and registered here to run the same ButtonTriples mechanic
 * with other settings, where triples count in one order only and triangles flash instead of
 * staying lit. Moves are built from small helpers, some of which only wait and check, so that
 * inTurn can place a check between two actions. A last test pins the order in which the elements
 * of Level95 are bound.
 */
#include "LevelBase95.h"
#include "LevelBase997.h"
#include "engine/scene/SceneObject.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/ButtonTriples.h"
#include "support/WrongMoves.h"

namespace hx {

/// Triples that run one way only and flash their triangles, with a wrong triple letting the buttons out slowly.
class Level997 : public BoxLevel<Level997, LevelBase997> {
public:
    // The mechanic stands at index 1, the same number as its .puzzle setting. The empty states
    // only fill the places on both sides.
    BoxPuzzles processPuzzles() { return {PuzzleState{}, triples.process(), PuzzleState{}}; }

private:
    // Entry k of the lights lists the triangles that triple k flashes. The first triple, buttons 1
    // 3 4, has {2, 3}, so the flash test expects peaks of 0 0 1 1.
    ButtonTriples triples{{.puzzle = 1,
                           .buttons = PressGroups,
                           .triangles = TriangleList,
                           .triples = LevelBase997::triples,
                           .lights = {{2, 3}, {3}, {0, 1}, {2}}}};
};

HX_LEVEL(Level997)

namespace {

/// Where a lever stands after the moves.
Moves leverAt(int lever, float place) {
    return [=](Player& p) {
        p.wait(0.5f);
        EXPECT_NEAR(LevelBase95::p87_LeverList.at(lever)->current, place, 0.001f) << "lever " << lever;
    };
}

// Stops lie a fifth of the travel apart, so stop 2 is at 0.4 and stop 4 at 0.8.
Moves stop(const char* lever, int stop) {
    return slides(lever, {stop / 5.0f});
}

TEST(MasterLevers, TheYellowLeverSetsTheStopThatTheRedOnesMayKeep) {
    // Each red lever is pulled fully and falls back to the stop set at that moment: lever 1 to
    // 0.8, then lever 2 to 0.4. Those are their stars, which gives 2/3. The yellow lever has to be
    // moved before each pull, since moving it later changes nothing.
    const Moves twoSet =
        inTurn({stop("p87_Lever3", 4), slides("p87_Lever1", {1}), stop("p87_Lever3", 2), slides("p87_Lever2", {1})});
    // The star of lever 0 is at 0.2. In the case that drops past it, the yellow stop is at 1, so a
    // lever let go at 0.3 falls to 0 and passes 0.2 on its way.
    checkMoves(
        "Level95", 0,
        {{"let go above it, a lever comes down to its stop",
          inTurn({stop("p87_Lever3", 2), slides("p87_Lever0", {0.9f}), leverAt(0, 0.4f)}), 0},
         {"let go below it, a lever drops to its start",
          inTurn({stop("p87_Lever3", 2), slides("p87_Lever0", {0.3f}), leverAt(0, 0)}), 0},
         {"the yellow lever moved after leaves the red ones be",
          inTurn({twoSet, stop("p87_Lever3", 5), leverAt(1, 0.8f), leverAt(2, 0.4f)}), 2 / 3.0f},
         {"each on its star", inTurn({twoSet, stop("p87_Lever3", 1), slides("p87_Lever0", {1})}), 1},
         // A lever counts for as long as its nearest stop is its star, so one that drops past it is enough.
         {"the last dropping past its star", inTurn({twoSet, stop("p87_Lever3", 5), slides("p87_Lever0", {0.3f})}), 1},
         {"only the yellow lever on a star", stop("p87_Lever3", 1), 0}});
}

TEST(ButtonTriples, TriplesLightTheirTrianglesInOneOrderOrTheOther) {
    const auto lit = [](std::vector<float> shown) -> Moves {
        return [=](Player& p) {
            p.wait(0.5f);
            for (size_t k = 0; k < shown.size(); ++k) EXPECT_EQ(LevelBase95::p122_TriangleList[k]->current, shown[k]);
        };
    };
    const Moves first = taps("p122_RndButton", {0, 2, 3}), second = taps("p122_RndButton", {0, 1, 2}),
                third = taps("p122_RndButton", {2, 3, 4}), fourth = taps("p122_RndButton", {1, 2, 4});
    // After 0, 1 and 3 the tap on 2 completes both 0 2 3 and 0 1 2. The first in the list takes
    // its buttons back out, so button 1 alone stays in with its light on, and only one triple
    // counts.
    const Moves buttonOneStaysIn = [](Player& p) {
        p.wait(0.5f);
        EXPECT_EQ(LevelBase95::p122_RndButton1->current, 1);
        EXPECT_EQ(LevelBase95::p122_RndBLight1->current, 1);
        EXPECT_EQ(LevelBase95::p122_RndButton0->current, 0);
    };
    // The first triple played fixes the direction. One out of order clears the progress and does
    // not count as a new beginning: the fourth triple would open the upward order, but after the
    // first two it leaves every triangle dark.
    checkMoves("Level95", 1,
               {{"from the top", inTurn({first, second, lit({1, 1, 0, 0}), third, fourth}), 1},
                {"from the bottom", inTurn({fourth, lit({0, 0, 1, 0}), third, second, first}), 1},
                {"the second row first", inTurn({second, lit({0, 0, 0, 0})}), 0},
                {"back to the last row after two", inTurn({first, second, fourth, lit({0, 0, 0, 0})}), 0},
                {"the first row again, after the last", inTurn({fourth, first}), 0},
                {"two triples at once: the first in the list decides",
                 inTurn({taps("p122_RndButton", {0, 1, 3, 2}), buttonOneStaysIn}), 0.25f},
                {"a button tapped twice comes back out", taps("p122_RndButton", {0, 0, 2, 3}), 0}});
}

TEST(ButtonTriples, TriplesThatRunOneWayFlashTheirTriangles) {
    const Moves first = taps("Press", {1, 3, 4}), second = taps("Press", {2, 3, 4}), third = taps("Press", {0, 1, 3}),
                fourth = taps("Press", {1, 2, 4});
    // Waits until any flash has faded, so this tells a flash from a triangle that stays lit.
    const auto dark = [](Player& p) {
        p.wait(1.5f);
        for (const Element* triangle : LevelBase997::TriangleList) EXPECT_EQ(triangle->current, 0);
    };
    checkMoves("Level997", 1,
               {{"in order", inTurn({first, second, third, fourth}), 1},
                {"a right triple leaves the triangles dark", inTurn({first, dark}), 0.25f},
                {"from the last row", fourth, 0},
                {"out of turn, after a right one", inTurn({first, third, dark}), 0},
                {"wrong, then right from the start", inTurn({second, first, second, third, fourth}), 1}});
}

TEST(ButtonTriples, ARightTripleFlashesItsOwnTriangles) {
    Playthrough game({"Level997"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.zoomTo("DSide");
    // A flash is over too soon for a check after the moves, so the peak of each triangle is
    // gathered at every step.
    std::array<float, 4> brightest{};
    game.afterStep = [&] {
        for (size_t k = 0; k < brightest.size(); ++k) {
            brightest[k] = std::max(brightest[k], LevelBase997::TriangleList[k]->current);
        }
    };
    player.tapEach("Press", {1, 3, 4});
    player.wait(1);
    EXPECT_EQ(brightest, (std::array<float, 4>{0, 0, 1, 1}));
}

TEST(ConnectedTiles, TheBunchTiesOnTheBalloonsItTouches) {
    const Moves bunchAlone = [](Player& p) {
        p.wait(1);
        EXPECT_EQ(Part("p34Tile19")->gameObject->localPosition(), Part("p34Tile19")->originalLocalPosition);
    };
    // In the last case the swipes before and after the reset join up to UDDUUDUU, which solves the
    // puzzle. The expected 0 therefore shows that the reset really put the bunch back.
    checkMoves(
        "Level95", 2,
        {{"off the edge", inTurn({swipes("R"), bunchAlone}), 0},
         {"one star covered", swipes("UU"), 0.5f},
         {"both", swipes("UDDUUDUU"), 1},
         {"reset midway, and the rest alone", inTurn({swipes("UDD"), tap("p34ResButton0"), swipes("UUDUU")}), 0}});
}

TEST(LevelBase95, BindsInTheOrderOfItsBlocks) {
    Playthrough game({"Level95"});
    // The check is fatal, so a shorter list ends the test before the indexes below, up to 131, are
    // read. An element added or removed shifts the ones behind it.
    ASSERT_EQ(LevelBase::elements.size(), 132);
    const auto at = [](size_t index) { return Part(LevelBase::elements[index]).name(); };
    EXPECT_EQ(at(13), "ItemPlatePickup");
    EXPECT_EQ(at(15), "p122_Triangle3");
    EXPECT_EQ(at(39), "HandleFill0L");
    EXPECT_EQ(at(79), "p122Hint");
    EXPECT_EQ(at(94), "P87_Marker0");
    EXPECT_EQ(at(95), "p34Frame");
    EXPECT_EQ(at(131), "TableTop");
    EXPECT_EQ(LevelBase95::p122_TriangleList.at(0), LevelBase95::p122_Triangle0);
    EXPECT_EQ(LevelBase95::p87_LeverFrameList.size(), 3);
    EXPECT_EQ(LevelBase95::pList, (ElementList{LevelBase95::p87, LevelBase95::p122}));
}

}  // namespace
}  // namespace hx

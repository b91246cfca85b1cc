#include "framework/LevelBase.h"
#include "game/Game.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

TEST(RollingTile, AnOrderThatCutsAPadOffClearsThemAll) {
    const auto rolls = [](std::vector<const char*> all) -> Moves {
        return [=](Player& p) {
            for (const char* each : all) {
                p.swipe(each);
                p.wait(0.6f);
            }
        };
    };
    const Moves diagonal = rolls({"RRR", "RRD", "RDD", "DDD"});
    checkMoves("Level74", 0,
               {{"the diagonal first", diagonal, 0, 1},
                {"pads again after a clearing", inTurn({diagonal, rolls({"RRR"})}), 1 / 6.0f, 1},
                {"the diagonal but one", rolls({"RRR", "RRD", "RDD"}), 3 / 6.0f},
                {"both far pads first", rolls({"RDUDDRR", "RDUDDRD", "RRR", "RRD", "RDD", "DDD"}), 1}});
}

TEST(ChaseMaze, TheKillerStepsOnlyWhenTheFigureDoes) {
    checkMoves("Level74", 1,
               {{"against the edges", swipes("LU"), 0},
                {"into the killer's next cell", swipes("D"), 0, 1},
                {"later, into its next cell", swipes("RLD"), 0, 1},
                {"five safe steps", swipes("RLRDU"), 5 / 7.0f},
                {"an edge between them", swipes("RLRUDUDL"), 1}});
}

TEST(ConnectedTiles, AGroupThatWouldLeaveTheBoardHoldsStill) {
    checkMoves("Level74", 2,
               {{"one cell covered", swipes("RDL"), 0.5f},
                {"the last magnet at the edge", swipes("RDRLL"), 1},
                {"the reset, and on from the start",
                 inTurn({swipes("RD"), tap("p18ResButton0"), waits(1), swipes("LL")}), 0.5f}});
}

TEST(DwellCounters, AimAtTheirOwnCounts) {
    const auto rest = [](float place, float seconds) {
        return inTurn({slides("p44Lever", {place}), waits(seconds), slides("p44Lever", {0})});
    };
    checkMoves(
        "Level79", 1,
        {{"two on the first string", rest(1 / 3.0f, 1.1f), 1 / 3.0f},
         {"one too many on the second", rest(2 / 3.0f, 1.1f), 0},
         {"round and back to its count", rest(2 / 3.0f, 2.6f), 1 / 3.0f},
         {"all three", inTurn({rest(1 / 3.0f, 1.1f), rest(2 / 3.0f, 0.4f), slides("p44Lever", {1}), waits(1)}), 1}});
}

TEST(ButtonPath, ACrossingGlowsWithEitherOfItsLines) {
    const auto glows = [](int crossing, float expected) -> Moves {
        return [=](Player&) { EXPECT_EQ(Part("p159Path", crossing)->current, expected) << crossing; };
    };
    checkMoves(
        "Level79", 2,
        {{"one line through a crossing", inTurn({taps("p159Button", {0, 3}), glows(5, 1), glows(6, 0)}), 2 / 8.0f},
         {"the line through both", inTurn({taps("p159Button", {1, 2}), glows(5, 1), glows(6, 1)}), 3 / 8.0f},
         {"both lines", inTurn({taps("p159Button", {1, 2, 0, 3}), glows(5, 2), glows(6, 1)}), 5 / 8.0f},
         {"no line joins them", taps("p159Button", {1, 3}), 0, 1},
         {"the whole star", taps("p159Button", {0, 1, 2, 0, 3, 4, 0}), 1}});
}

TEST(TrapMaze, ASlideOverATrapdoorEndsInItAndStartsOver) {
    checkMoves("Level82", 1,
               {{"stopped by the walls", swipes("RD"), 4 / 10.0f},
                {"walls in the way at once", swipes("DRR"), 2 / 10.0f},
                {"into the trapdoor past two cells", swipes("RDR"), 0, 1},
                {"swipes while it falls", [](Player& p) { p.swipe("RDRL", 0.3f); }, 0, 1},
                {"round the trapdoors to the star", swipes("RDLDLURDR"), 1}});
}

TEST(LinkedPlates, APlateCountsOnlyOnItsOwnPoint) {
    const auto drag = [](const char* plate, std::vector<const char*> points) -> Moves {
        return [=](Player& p) {
            for (const char* point : points) {
                const std::array<Part, 1> way{Part(point)};
                p.dragThrough(plate, way);
            }
        };
    };
    checkMoves("Level82", 0,
               {{"on the other sign's point", drag("p81_BigPlate0", {"p81_PlateLoc2"}), 0},
                {"the lower of two plates on a point", drag("p81_BigPlate4", {"p81_PlateLoc2"}), 1 / 8.0f},
                {"along two tracks", drag("p81_BigPlate3", {"p81_PlateLoc5", "p81_PlateLoc2"}), 1 / 8.0f},
                {"both of one point home",
                 inTurn({drag("p81_BigPlate1", {"p81_PlateLoc2", "p81_PlateLoc5"}),
                         drag("p81_BigPlate0", {"p81_PlateLoc2", "p81_PlateLoc5"})}),
                 2 / 8.0f}});
}

TEST(DwellCounters, PassesOverAStretchLightItsString) {
    const float third = 1 / 3.0f;
    const Moves walk = slides("p20Lever1", {third, 2 * third, 1, 2 * third, 1, 2 * third, third, 0, third});
    const auto lampsOut = [](Player&) {
        for (int lamp = 0; lamp < 9; ++lamp) EXPECT_EQ(Part("p20Led", lamp)->current, 0) << lamp;
    };
    checkMoves(
        "Level82", 2,
        {{"out and back over the first stretch", slides("p20Lever1", {third, 0}), 2 / 9.0f},
         {"a pass too many", slides("p20Lever1", {third, 0, third, 0}), 0},
         {"home again after a pass too many, and counting",
          inTurn({slides("p20Lever1", {third, 0, third, 0}), waits(1), slides("p20Lever1", {third})}), 1 / 9.0f},
         {"each stretch as often as its lamps", walk, 1},
         {"a pass too many once solved, which the box keeps",
          inTurn({walk, waits(3), [](Player& p) { p.zoomTo("CSide"); }, slides("p20Lever1", {0}), waits(1), lampsOut}),
          1}});
}

TEST(LeaderGroups, InTurnAGroupWaitsForTheOneBefore) {
    const auto stillFaceUp = [](Player&) { EXPECT_EQ(Part("p46Tile", 0)->current, 0); };
    const auto group = [](int leader) {
        return taps("p46Button", {leader, rest, leader + 1, leader + 2, leader + 3, rest}, 2);
    };
    checkMoves(
        "Level81", 0,
        {{"the first group", group(0), 1 / 4.0f},
         {"the second leader first", inTurn({taps("p46Button", {4, rest}, 2), stillFaceUp}), 0},
         {"a complete group's leader again", inTurn({group(0), taps("p46Button", {0, rest}, 2), stillFaceUp}), 0},
         {"a follower out of its turn", taps("p46Button", {0, rest, 2, rest}, 2), 0},
         {"the groups in turn", inTurn({group(0), group(4), group(8), group(12)}), 1}});
}

TEST(LedCharger, LampsChargeWhileHeldAndTurnGreenOneAPress) {
    const auto charge = [](Player& p) {
        p.holdUntil("p83_PnHButton0", [] { return Part("p83_LedYellow", 13)->current == 1; });
    };
    const auto converts = [](int presses) {
        return [=](Player& p) {
            for (int press = 0; press < presses; ++press) p.tap("p83_RndButton0");
        };
    };
    checkMoves("Level81", 1,
               {{"a press with nothing charged", inTurn({converts(1), charge}), 14 / 35.0f},
                {"all charged and one green", inTurn({charge, converts(1)}), 15 / 35.0f},
                {"all but one green", inTurn({charge, converts(13)}), 27 / 35.0f},
                {"all green", inTurn({charge, converts(14)}), 1}});
}

TEST(BoxShell, ACrankThatDoesNotSnapStaysWhereItIsLeft) {
    for (const auto& [scene, rest] : {std::pair{"Level74", 0.4f}, {"Level79", 0.4f}, {"Level72", 0.0f}}) {
        SCOPED_TRACE(scene);
        Playthrough game({scene});
        Player player(game);
        player.waitUntilFree();
        // As if a turn had been given up half-way.
        const auto crank = std::ranges::find_if(LevelBase::elements, [](const Element* element) {
            return element && element->localName.starts_with("HandleCtrl");
        });
        ASSERT_NE(crank, LevelBase::elements.end());
        (*crank)->current = 0.4f;
        player.wait(1);
        EXPECT_EQ(Part("HandleCtrl")->current, rest);
    }
}

}  // namespace
}  // namespace hx

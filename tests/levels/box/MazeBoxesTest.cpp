/*
 * Drives the mazes, rings, levers and tile puzzles of several boxes with scripted moves and
 * compares the share solved at the end of each. A test builds Moves, functions that act on a
 * Player, joins them with inTurn where order matters, and passes them to checkMoves with the scene
 * and the puzzle's number. Some moves also hold checks of their own, for states that the final
 * share can't show. Helpers that return Moves capture by value, because the function runs after
 * the helper has returned.
 */
#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

TEST(LedRing, LightsOnlyForwardsAndGoesOutOnlyByTheReset) {
    // Takes distances in lamps, twelve to a full turn of the valve; negative ones go backwards.
    const auto turns = [](std::vector<float> lamps) -> Moves {
        return [=](Player& p) {
            for (const float each : lamps) p.turnBy("p65_Valve", each / 12);
        };
    };
    // The ring stands at 4/12 from the start. Two suns passed forwards make 6/12, and going back
    // over them changes nothing; a moon lit forwards costs one, leaving 3/12.
    checkMoves("Level61", 0,
               {{"backwards, over the seam", turns({-5.5f}), 4 / 12.0f},
                {"over two suns and back", turns({-2.5f, 2, -2}), 6 / 12.0f},
                {"forwards over the seam lights its moon", turns({-0.5f, 1}), 3 / 12.0f},
                {"reset", inTurn({turns({-2.5f, 2}), tap("p65_ResButton0")}), 4 / 12.0f}});
}

TEST(ColumnTiles, GoRoundAndCountOnlyAllTogether) {
    const Moves allButOne = [](Player& p) {
        p.tapEach({"p101Tile04", "p101Tile00", "p101Tile09", "p101Tile10", "p101Tile11"});
    };
    // Carries on from allButOne to the solution, then returns to the puzzle's side and taps once
    // more to show that a solved column no longer turns.
    const Moves roundAgain = [](Player& p) {
        p.tapEach({"p101Tile08", "p101Tile07", "p101Tile04", "p101Tile00"});
        p.wait(2);
        p.zoomTo("DSide");
        p.tap("p101Tile08");
        EXPECT_TRUE(Part("p101Tile08")->visible) << "solved tiles stay";
    };
    // There is no share for single columns: three right out of four still give 0.
    checkMoves("Level61", 1,
               {{"three columns of four", allButOne, 0}, {"past the target", inTurn({allButOne, roundAgain}), 1}});
}

TEST(LightAllMaze, StartsOverAfterAStepThatLightsNothing) {
    const Moves fromAnotherSide = [](Player& p) {
        p.zoomTo("DSide");
        p.swipe("R");
    };
    // The finger leaves the button before it is lifted, so the reset must not act and the lamp lit
    // by the first step stays.
    const Moves slipOffTheReset = [](Player& p) {
        p.grab("p123_ResButton0");
        p.fingerGlide(p.fingerPosition() - Vec2(0, 150), 0.2f);
        p.release();
    };
    // The start cell is unlit at first and must be entered again. In DURD the steps light the cell
    // below, the start, the cell to the right and the exit; in RLR the last step meets a lit cap
    // and everything goes out.
    checkMoves("Level61", 2,
               {{"against the edge", swipes("RRU"), 0.25f},
                {"back onto a lit cap", swipes("RLR"), 0, 1},
                {"to the exit too early, and on from the start", swipes("DRR"), 0.25f, 1},
                {"the other way round", swipes("DURD"), 1},
                {"from another side", fromAnotherSide, 0},
                {"reset", inTurn({swipes("R"), tap("p123_ResButton0")}), 0, 1},
                {"slipping off the reset", inTurn({swipes("D"), slipOffTheReset}), 0.25f}});
    // A cell that wants two visits gives nothing after the first, and a third visit starts the
    // maze over.
    checkMoves("Level72", 2,
               {{"against a wall", swipes("DR"), 1 / 9.0f},
                {"one visit of two", swipes("R"), 0},
                {"two visits", swipes("RLR"), 2 / 9.0f},
                {"three visits", swipes("RLRRL"), 0, 1},
                {"steps are free once all are lit", swipes("DDRUULRRDUDD"), 1}});
}

// The walk has 19 steps, and the start lamp is lit before the first. Its first 18 steps thus give
// 19 lamps and 19/25, and the last lamp brings the remaining six parts at once.
TEST(LightAllMaze, OnceAtRestFailsOnlyOnALitLamp) {
    // The only walk over all twenty lamps, from the start cell in the middle of the top row.
    const char* walk = "RRDLDRDLDLLLURRULUL";
    // Two strokes to the right, the second while the figure still glides to the first one's cell.
    const Moves tooQuickly = [](Player& p) {
        // Both strokes run from 100 pixels left of the screen's centre to 100 right of it, with no
        // wait between them. Only the first may count: the start lamp and one more, 2/25.
        const Vec2 start = Screen::size() / 2.0f - Vec2(100, 0);
        for (int stroke = 0; stroke < 2; ++stroke) p.draw(std::array{start, start + Vec2(200, 0)}, 0.03f);
    };
    const Moves fromAnotherSide = [](Player& p) {
        p.zoomTo("DSide");
        p.swipe("R");
    };
    // The share alone would not tell whether the lamps went out after the gem was earned, so a cap
    // is looked at too.
    const Moves resetOnceSolved = [=](Player& p) {
        p.swipe(walk);
        p.wait(1);
        p.tap("p84ResButton0");
        EXPECT_TRUE(Part("p84_LightCap00")->visible);
    };
    checkMoves("Level93", 0,
               {{"the start lamp", waits(0), 1 / 25.0f},
                {"two steps", swipes("RR"), 3 / 25.0f},
                {"back onto the start", swipes("RL"), 1 / 25.0f, 1},
                {"into a closed cell or the edge", swipes("LDU"), 1 / 25.0f},
                {"a swipe while it glides is lost", tooQuickly, 2 / 25.0f},
                {"nineteen lamps", [=](Player& p) { p.swipe(std::string_view(walk).substr(0, 18)); }, 19 / 25.0f},
                {"all twenty", swipes(walk), 1},
                {"the reset starts over in silence", inTurn({swipes("RRD"), tap("p84ResButton0")}), 1 / 25.0f},
                {"the reset once solved", resetOnceSolved, 1},
                {"from another side", fromAnotherSide, 1 / 25.0f}});
}

TEST(SymbolSteps, EachArrivalStepsItsPlaceUpToTheLastKind) {
    const char* walk = "RLRRLRDLLDRRLRUUDDU";
    // Checks all four kinds at a place, so that two showing at once would fail. Kind -1 matches
    // none of them and means that the place is blank.
    const auto shows = [](int place, int kind) {
        for (int each = 0; each < 4; ++each) {
            EXPECT_EQ(Part(fmt::format("p177_Symbol{}_{}", each, place))->visible, each == kind)
                << "place " << place << ", kind " << each;
        }
    };
    // Places run in rows of three. This walk enters places 2 and 5 five times each: four arrivals
    // lead to kind 3, and the fifth must leave it there. Place 1 is entered once and shows kind 0.
    const Moves fifthArrival = [=](Player& p) {
        p.swipe("RRDUDUDUDUD");
        shows(5, 3);
        shows(2, 3);
        shows(1, 0);
    };
    // Before the reset, places 0 and 3 have each been reached twice, counting the start as an
    // arrival. Afterwards the start shows its first kind again and place 3 is blank.
    const Moves resetAndWalk = [=](Player& p) {
        p.swipe("DUD");
        p.tap("p138_ResButton0");
        p.wait(0.5f);
        shows(0, 0);
        shows(3, -1);
        p.swipe(walk);
    };
    const Moves fromAnotherSide = [=](Player& p) {
        p.zoomTo("ASide");
        p.swipe("R");
        shows(1, -1);
    };
    // The solving walk ends with two arrivals at place 0 and one at place 3. DUD makes two at
    // both, so place 0 is right, place 3 is past its number, and the share is 1/9.
    checkMoves("Level93", 2,
               {{"against the edge", inTurn({swipes("UL"), [=](Player&) { shows(0, 0); }}), 0},
                {"the walk", swipes(walk), 1},
                {"a second arrival at a place of one pip", swipes("DUD"), 1 / 9.0f},
                {"a fifth arrival at a place of four pips", fifthArrival, 1 / 9.0f},
                {"the reset brings back the start", resetAndWalk, 1},
                {"from another side", fromAnotherSide, 0}});
}

TEST(SlideMaze, SlidesToAWallAndKeepsTheStartLit) {
    // The start cell counts from the outset, hence 1/30 without a move. A slide to the right
    // lights four more, and the way back over lit cells neither adds nor fails.
    checkMoves(
        "Level67", 1,
        {{"against the edge", swipes("UL"), 1 / 30.0f},
         {"to a wall, and again", swipes("DD"), 2 / 30.0f},
         {"there and back", swipes("RL"), 5 / 30.0f},
         {"reset, and on from the start", inTurn({swipes("R"), tap("p76_ResButton0"), swipes("D")}), 2 / 30.0f}});
}

TEST(DwellCounters, TickOnlyAtRestAndWrap) {
    const auto rest = [](float place, float seconds) {
        return inTurn({slides("p23Lever0", {place}), waits(seconds), slides("p23Lever0", {0})});
    };
    // The counts of two separate rests add up, while one tick past the wanted number wraps round
    // and loses the whole share instead of a single step.
    checkMoves("Level67", 0,
               {{"passing through", rest(1, 0), 0},
                {"two ticks", rest(1 / 3.0f, 1.1f), 2 / 8.0f},
                {"a count is kept", inTurn({rest(1, 0.4f), rest(1, 0.4f)}), 2 / 8.0f},
                {"one tick too many", rest(2 / 3.0f, 1.8f), 0}});
}

TEST(TwoButtonCode, IsTakenEitherWayRoundButNotMixed) {
    // The code is 0 1 1 0 0 0 1 0, or the same with the buttons exchanged. In 0 0 1 0 0 the second
    // press is wrong and is dropped, not taken as a new start; 1 0 0 then opens the mirrored code,
    // for 3/8.
    checkMoves("Level67", 2,
               {{"a wrong press is lost", taps("p60Button", {0, 1, 0}), 0},
                {"a new entry after it", taps("p60Button", {0, 0, 1, 0, 0}), 3 / 8.0f},
                {"changing over half way", taps("p60Button", {0, 1, 1, 1}), 0},
                {"mirrored", taps("p60Button", {1, 0, 0, 1, 1, 1, 0, 1}), 1}});
}

TEST(CodeBeacon, FlashesTheOnesWhileItsButtonIsHeld) {
    const Moves watchOneTurn = [](Player& p) {
        // One digit for each lamp, set once the lamp has been fully lit in any frame. The result
        // is the code that the two buttons take.
        std::string flashed(8, '0');
        p.grab("p60RndButton0");
        for (int frame = 0; frame < 5 * 60; ++frame) {
            p.waitFrame();
            for (int led = 0; led < 8; ++led) {
                if (Part("p60Led", led)->current == 1) flashed[led] = '1';
            }
        }
        p.release();
        EXPECT_EQ(flashed, "01100010");
        const float stopped = Part("p60DialRotator")->current;
        p.wait(1);
        EXPECT_EQ(Part("p60DialRotator")->current, stopped);
    };
    checkMoves("Level67", 2, {{"one turn", watchOneTurn, 0}});
}

TEST(RollingTile, MarksACellOnlyTheRightWayUp) {
    // Makes no move: it only checks the tile's cell and whether its face points up or down, so it
    // can stand between moves in inTurn.
    const auto standsOn = [](const char* cell, bool upsideDown) -> Moves {
        return [=](Player&) {
            const SceneObject& tile = *Part("p134Tile0")->gameObject;
            EXPECT_LT(distance(tile.localPosition(), Part(cell)->originalLocalPosition), 0.001f);
            EXPECT_NEAR(tile.forward().y, upsideDown ? -1 : 1, 0.01f);
        };
    };
    const Moves firstMarker = inTurn({swipes("DDU"), waits(0.5f)});
    // A roll down turns the tile over. DDU therefore brings it back to cell 3 upright, which marks
    // that cell, whereas a single D leaves it there upside down. In the last case cell 3 bars the
    // D, so the tile reaches cell 2 still upright.
    checkMoves(
        "Level72", 0,
        {{"the wrong way up", inTurn({swipes("D"), standsOn("p134Tile3", true)}), 0},
         {"sideways and up keep the pose", swipes("RDULRR"), 0.25f},
         {"a new tile", inTurn({firstMarker, standsOn("p134Tile0", false)}), 0.25f},
         {"in another order",
          inTurn({swipes("RDD"), waits(0.5f), swipes("RDUR"), waits(0.5f), swipes("RDUDL"), waits(0.5f),
                  swipes("RDUDRD")}),
          1},
         {"a marked cell is barred", inTurn({firstMarker, swipes("DRR"), standsOn("p134Tile2", false)}), 0.25f}});
}

TEST(OrderedLevers, AllRunBackByThemselvesAfterAWrongOne) {
    const auto pushes = [](std::vector<int> levers) -> Moves {
        return [=](Player& p) {
            for (const int lever : levers) p.slide({"p35Lever", lever}, 1);
        };
    };
    const Moves allComeBack = [](Player& p) {
        p.wait(1);
        for (int lever = 0; lever < 3; ++lever) EXPECT_EQ(Part("p35Lever", lever)->current, 0) << lever;
    };
    // Lever 1 comes first. A wrong lever sends back the right ones before it as well, and after
    // that a slide to 0.6 is again enough for lever 1 to count.
    checkMoves(
        "Level72", 1,
        {{"a wrong first lever", inTurn({pushes({2}), allComeBack}), 0},
         {"a wrong second lever", inTurn({pushes({1, 0}), allComeBack}), 0},
         {"they snap again afterwards", inTurn({pushes({0}), waits(1), slides("p35Lever1", {0.6f})}), 1 / 3.0f}});
}

TEST(Level72, OffersItsPlateAgain) {
    Playthrough game({"Level72"}, {}, [] { PlayerSave::current->jigsawCollected[28] = 1; });
    Player(game).waitUntilFree();
    // Stops here if another level is selected, since the save slot marked above would then say
    // nothing about this plate.
    ASSERT_EQ(Game::currentSelectedLevel, 14);
    EXPECT_TRUE(Part("ItemPlatePickup")->visible);
}

TEST(SwapTiles, GoOnlyIntoEmptyPlacesWhereThereAreAny) {
    // Tile1 is an empty place: it can take a tile but can't be picked itself. After this exchange
    // it lies where tile 4 stood.
    const Moves stepAside = [](Player& p) { p.swap("p50Tile4", "p50Tile1"); };
    checkMoves("Level62", 0,
               {{"two tiles do not swap", taps("p50Tile", {4, 5}), 0},
                {"a place cannot be picked", inTurn({stepAside, taps("p50Tile", {1, 5})}), 0},
                {"the first pick holds", inTurn({stepAside, taps("p50Tile", {5, 2, 1})}), 0.25f}});
}

TEST(LeverStages, CountRestsInOrderFromEitherEnd) {
    // Four routes count a quarter each and can be run from either end. In 0.75, 1, 0 the rest at 1
    // ends the first route and begins the second, which goes straight to 0. A rest at a stop that
    // isn't on the route spoils it.
    checkMoves(
        "Level62", 1,
        {{"passing a stop is no rest", slides("p56Lever", {1}), 0},
         {"a rest off the route", slides("p56Lever", {0.75f, 0.5f, 0.75f, 1}), 0},
         {"from the far end", slides("p56Lever", {1, 0.75f, 0}), 0.25f},
         {"one route's end begins the next", slides("p56Lever", {0.75f, 1, 0}), 0.5f},
         {"every route from the left", slides("p56Lever", {0.75f, 1, 0, 1, 0, 0.5f, 1, 0, 0.25f, 0.5f, 0.75f, 1}), 1}});
}

TEST(RelayValves, TakeTurnsAtALeakingGauge) {
    // The gauge is read before the valve is let go, because it starts to leak and would soon be
    // out of tolerance.
    const auto turn = [](int valve, float turns, float expected) -> Moves {
        return [=](Player& p) {
            p.grab({"p32Valve", valve});
            p.circle({"p32Valve", valve}, turns, 1);
            EXPECT_NEAR(Part("p32GaugeMeter")->current, expected, 0.035f);
            p.release();
        };
    };
    const Moves leaksDry = waits(8);
    // One turn of valve 0 gives about 0.17, but two give 0.23 and not 0.34, since its quarter is
    // then full and valve 1 has to take over. Once the gauge has run dry, valve 1 does nothing
    // until valve 0 has filled its part again.
    checkMoves(
        "Level68", 1,
        {{"the wrong valve", turn(1, 2, 0), 0},
         {"backwards", turn(0, -2, 0), 0},
         {"each fills only its quarter", inTurn({turn(0, 2, 0.23f), turn(1, 2.5f, 0.48f), leaksDry, leaksDry}), 0},
         {"an empty gauge is the first valve's again",
          inTurn({turn(0, 2, 0.23f), leaksDry, turn(1, 1, 0), turn(0, 1, 0.17f), leaksDry}), 0}});
}

}  // namespace
}  // namespace hx

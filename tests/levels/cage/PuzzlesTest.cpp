/*
 * Checks the cage puzzles by playing them: a simulated player taps, swaps and turns, and the tests
 * read where the pieces stand and whether `solved` is set. Most tests hand `run` a lambda that
 * builds the puzzle, keep the reference it returns, call `enable` and then alternate gestures with
 * waits. The waits matter, because several puzzles ignore input, or do not yet count as solved,
 * while something is still moving. The table test steps puzzles by hand instead, and the
 * `FaceHelpers` tests call plain functions without a bench.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "framework/PlayerSave.h"
#include "levels/cage/CageBench.h"
#include "levels/cage/frame/FaceHelpers.h"
#include "levels/cage/puzzles/ArrowBoxPuzzle.h"
#include "levels/cage/puzzles/ArrowsPuzzle.h"
#include "levels/cage/puzzles/MathSwapPuzzle.h"
#include "levels/cage/puzzles/MemoryPuzzle.h"
#include "levels/cage/puzzles/RotatingColorPuzzle.h"
#include "levels/cage/puzzles/SquareGridMover.h"
#include "levels/cage/puzzles/SquareRotatorPuzzle.h"
#include "levels/cage/puzzles/SwapPuzzle.h"
#include "levels/cage/puzzles/TemplatePuzzle.h"

namespace hx::Puzzles {
namespace {

using testing::ElementsAre;

class CagePuzzles : public CageBench {
protected:
    /// Three pieces in the top row, of which the first two stand on each other's place.
    static SwapPuzzle threePieces(bool disableOnSolved = true) {
        // Exchanging pieces 0 and 1 gives the order 0, 1, 2. That fails the first solution and
        // fits the second, which has only two entries, so matching one solution of the list is
        // enough and a short one says nothing about the third piece.
        return SwapPuzzle({.swapElements = some(Bench::pieceList, {0, 1, 2}),
                           .places = Bench::placeList,
                           .initialPositions = {1, 0, 2},
                           .solutions = {{2, 1, 0}, {0, 1}},
                           .disableOnSolved = disableOnSolved});
    }

    // Waits long enough for both pieces to land, so callers can check the result at once. Tests
    // that look at pieces in mid-glide call `player->swap` directly.
    void exchange(int first, int second) {
        player->swap({"piece", first}, {"piece", second});
        wait(3);
    }

    // The turn is a fraction of a full round and is relative to where the knob stands. The wait
    // lets the knob settle before the caller reads any places.
    void turnKnob(int knob, float turns) {
        player->turnBy({"knob", knob}, turns);
        wait(1.5f);
    }
};

TEST_F(CagePuzzles, SwapLiftsExchangesAndStopsOnceSolved) {
    auto& puzzle = run([] { return threePieces(); });
    // A swap before `enable` must change nothing, so piece0 keeps the place 1 it was given by the
    // initial positions.
    exchange(0, 1);
    EXPECT_EQ(placeOf(Bench::piece0), 1) << "it is not enabled yet";

    puzzle.enable();
    // The first tap picks the piece and lifts it 0.03 off its place. The second tap on the same
    // piece puts it down again instead of starting an exchange.
    player->tap("piece2");
    EXPECT_NEAR(distance(getPosition(Bench::piece2), getPosition(Bench::place2)), 0.03f, 1e-5f);
    player->tap("piece2");
    EXPECT_EQ(placeOf(Bench::piece2), 2);

    // No wait follows here on purpose: the tap has to hit piece0 while it glides. Nothing gets
    // selected, and the puzzle is not solved until the pieces have arrived.
    player->swap("piece0", "piece1");
    tap(Bench::piece0);
    EXPECT_EQ(puzzle.board.selected, -1) << "a piece under way cannot be picked";
    EXPECT_FALSE(puzzle.solved);
    wait(2);
    EXPECT_TRUE(puzzle.solved);
    EXPECT_EQ(placeOf(Bench::piece0), 0) << "the pieces finish their glide";
    // Solving has switched the puzzle off, as `disableOnSolved` is true by default here, so this
    // exchange leaves piece0 at home.
    exchange(0, 1);
    EXPECT_EQ(placeOf(Bench::piece0), 0);
}

TEST_F(CagePuzzles, SwapThatStaysLiveCanBeUndone) {
    auto& puzzle = run([] { return threePieces(false); });
    puzzle.enable();
    exchange(0, 1);
    EXPECT_TRUE(puzzle.solved);
    // With the puzzle still live, `solved` follows the board in both directions: moving piece1
    // away from place 1 breaks the match and clears it.
    exchange(1, 2);
    EXPECT_FALSE(puzzle.solved);
}

TEST_F(CagePuzzles, SumsWantEveryGroupRightAndEveryPieceDown) {
    // Place 0 and place 1 must add up to 3, and place 0 alone must hold 0. The pieces start with
    // the values 1, 0, 3 on places 0, 1, 2, so the first sum is 1.
    auto& puzzle = run([] {
        return MathSwapPuzzle({.swapElements = some(Bench::pieceList, {0, 1, 2}),
                               .swapValues = {1, 0, 3},
                               .places = Bench::placeList,
                               .initialPositions = {0, 1, 2},
                               .constraints = {{some(Bench::placeList, {0, 1}), 3}, {{Bench::place0}, 0}}});
    });
    puzzle.enable();
    // The places now hold 3, 0, 1. The first group gives 3 + 0 = 3, but place 0 holds 3 where 0 is
    // wanted.
    exchange(0, 2);
    EXPECT_FALSE(puzzle.solved) << "only the first group has its sum";
    // This leads to 0, 3, 1, which meets both constraints, but only after landing. While piece1 is
    // on its way, place 0 is empty, and counting that as 0 would meet the second constraint too
    // early.
    player->swap("piece1", "piece2");
    EXPECT_FALSE(puzzle.solved) << "an empty place is not a zero";
    wait(3);
    EXPECT_TRUE(puzzle.solved);
}

TEST_F(CagePuzzles, AGapIsOnlyTappedSecondAndPiecesRideOnTheirPlaces) {
    // Piece1 is marked as a gap with the value 0. The one constraint wants 5 on place 1, so the
    // puzzle is solved by moving piece0 into the gap.
    auto& puzzle = run([] {
        return SwapWithEmptiesAndMathPuzzle({.swapElements = some(Bench::pieceList, {0, 1}),
                                             .places = Bench::placeList,
                                             .empties = {false, true},
                                             .constraints = {{{Bench::place1}, 5}},
                                             .swapValues = {5, 0},
                                             .initialPositions = {0, 1}});
    });
    puzzle.enable();
    // A gap cannot be the first choice, so nothing is selected. In the exchange below it is tapped
    // second and accepted.
    player->tap("piece1");
    EXPECT_EQ(puzzle.board.selected, -1);
    exchange(0, 1);
    EXPECT_TRUE(puzzle.solved);
    // After landing, a piece is a child of its new place's object, so it moves along when the
    // place moves.
    EXPECT_EQ(Bench::piece0->gameObject->parent(), Bench::place1->gameObject.get());
    EXPECT_EQ(Bench::piece1->gameObject->parent(), Bench::place0->gameObject.get());
}

TEST_F(CagePuzzles, ArrowsLightTheirLineAndAnUnlitButtonStartsOver) {
    // Each letter is the way a button's line runs: right, down, left or up. Cells are given as
    // column then row, so the start {0, 2} is index 6 in the bottom row and the end {1, 1} is the
    // star at index 4.
    static constexpr std::array<std::string_view, 3> rows{"RDL", "L*U", "ULL"};
    auto& puzzle = run([] {
        return ArrowsPuzzle({.arrows = Bench::lightList,
                             .buttons = Bench::pieceList,
                             .directions = ArrowsPuzzle::directionsOf(rows),
                             .start = {0, 2},
                             .end = {1, 1}});
    });
    puzzle.enable();
    // Button 4 is unlit, so the board starts over with light 6 alone. Button 6 points up and
    // lights 3 and 0. Button 3 points left off the board and lights nothing, which makes its next
    // press a restart. From there 6 lights 3 and 0 again, 0 points right and lights 1 and 2, and 1
    // points down and lights 4 and 7.
    const std::pair<int, std::string_view> moves[] = {
        {4, "......#.."}, {6, "#..#....."}, {3, "........."}, {3, "......#.."},
        {6, "#..#....."}, {0, ".##......"}, {1, "....#..#."},
    };
    for (const auto& [button, expected] : moves) {
        player->tap({"piece", button});
        wait(0.5f);
        std::string lit;
        for (const Element* light : Bench::lightList) lit += isAtEnd(light) ? '#' : '.';
        EXPECT_EQ(lit, expected) << "after button " << button;
        EXPECT_FALSE(puzzle.solved);
    }
    // The end cell is lit this time, so the same button that restarted the board at the beginning
    // now solves it.
    player->tap("piece4");
    EXPECT_TRUE(puzzle.solved);
}

TEST_F(CagePuzzles, TheArrowWindowWrapsAndWaitsForItsTile) {
    auto& puzzle = run([] {
        return ArrowBoxPuzzle({.window = Bench::window, .arrows = Bench::pieceList, .start = {0, 0}});
    });
    puzzle.enable();
    wait(2);
    // Going left from column 0 wraps to column 2. The `moveUp` one step later is ignored because
    // the tiles are still moving, so the current cell stays in row 0.
    puzzle.moveLeft();
    step();
    puzzle.moveUp();
    EXPECT_EQ(puzzle.current(), Cell(2, 0));
    const SceneObject& window = *Bench::window->gameObject;
    // Tile 1 has to change from one side of the window to the other. It is set there at once
    // rather than slid through the window, while tile 2 is still gliding in.
    EXPECT_TRUE(closeEnough(getPosition(Bench::piece1), window.position() + window.up() * 0.053f, 1e-5f))
        << "the tile that wraps jumps across";
    EXPECT_FALSE(closeEnough(getPosition(Bench::piece2), window.position()));

    wait(2);
    // With the tiles at rest the move counts: up from row 0 wraps to row 2, which brings in tile 8
    // (2 * 3 + 2) and leaves tile 2 one spacing of 0.053 away.
    puzzle.moveUp();
    wait(2);
    EXPECT_TRUE(closeEnough(getPosition(Bench::piece8), window.position(), 0.002f));
    EXPECT_TRUE(closeEnough(getPosition(Bench::piece2), window.position() - window.forward() * 0.053f, 0.002f));
}

TEST_F(CagePuzzles, TheMoverFlipsWhatItLeaves) {
    // A two by two grid cut from the bench's three by three, so its cells are places 0, 1, 3 and 4
    // in that order. The wall is the third cell, {0, 1}, which is place 3.
    auto& puzzle = run([] {
        return squareGridMover({.mover = Bench::mover,
                                .places = some(Bench::placeList, {0, 1, 3, 4}),
                                .elements = some(Bench::lightList, {0, 1, 3, 4}),
                                .walls = std::vector{false, false, true, false},
                                .buttons = {Bench::button0, Bench::button1, Bench::button2, Bench::button3},
                                .start = {0, 0}});
    });
    puzzle.enable();
    const auto walk = [&](std::string_view ways) {
        for (const char way : ways) {
            // The position of the letter in "UDLR" is the button number, which matches the order
            // of the `buttons` setup.
            player->tap({"button", static_cast<int>(std::string_view("UDLR").find(way))});
            wait(2);
        }
    };
    // From {0, 0}, up and left run into the edge and down into the wall. A move that is refused
    // must not flip the light of the cell.
    walk("UDL");
    EXPECT_EQ(placeOf(Bench::mover), 0) << "edges and a wall hold it";
    EXPECT_TRUE(isAtStart(Bench::light0));
    // Light 0 flips when the mover leaves to the right, and again on the second R, so it is back
    // at its start. Light 1 has been left once.
    walk("RLR");
    EXPECT_TRUE(isAtStart(Bench::light0)) << "it was left twice";
    // After L and R, lights 0 and 1 have been left three times and twice. The press of button1
    // leaves cell {1, 0} for the third time, so both lights end up flipped.
    walk("LR");
    player->tapEach({"button1", "button0"});
    EXPECT_EQ(puzzle.moverCell(), Cell(1, 1)) << "the second press came while the first button moved";
    EXPECT_FALSE(puzzle.solved) << "the mover is still under way";
    wait(3);
    EXPECT_TRUE(puzzle.solved);
    EXPECT_TRUE(isAtEnd(Bench::place3)) << "the wall ripples";
}

TEST_F(CagePuzzles, RingsHandSquaresOnThroughASharedSlot) {
    using enum ColorSquareColor;
    auto& puzzle = run([] {
        for (Element* knob : Bench::knobList) setHotspots(knob, 6, {.circular = true});
        // The two rings share place 1, and that is the only way for a square to change rings. Only
        // piece0 is blue, so the solution comes down to bringing it to place 4, the last slot of
        // the second ring.
        return RotatingColorPuzzle({.rotators = Bench::knobList,
                                    .empties = {some(Bench::placeList, {0, 1, 3}), some(Bench::placeList, {1, 2, 4})},
                                    .squareElements = some(Bench::pieceList, {0, 1, 2, 3, 4}),
                                    .colors = {Blue, Gold, Gold, Gold, Gold},
                                    .solution = {{Gold, Gold, Gold}, {Gold, Gold, Blue}}});
    });
    puzzle.enable();
    // With six hotspots, 0.2 settles at a sixth, half a step for a ring of three slots, so no
    // square moves on. The further 0.1 brings the knob to a third and piece0 to the shared slot.
    turnKnob(0, 0.2f);
    EXPECT_EQ(placeOf(Bench::piece0), 0);
    turnKnob(0, 0.1f);
    EXPECT_EQ(placeOf(Bench::piece0), 1);
    EXPECT_FALSE(puzzle.solved);
    // Back a third on the second ring, piece0 wraps from its first slot, place 1, to its last,
    // place 4.
    turnKnob(1, -0.3f);
    EXPECT_EQ(placeOf(Bench::piece0), 4);
    EXPECT_TRUE(puzzle.solved);
}

TEST_F(CagePuzzles, SquaresQueueBehindARaisedBlocker) {
    auto& puzzle = run([] {
        // The places run round the rim of the grid and skip the middle. Square positions and block
        // indexes count along this list, so position 3 is place 5.
        return SquareRotatorPuzzle({.rotator = Bench::knob0,
                                    .places = some(Bench::placeList, {0, 1, 2, 5, 8, 7, 6, 3}),
                                    .squares = some(Bench::pieceList, {0, 1}),
                                    .buttons = {Bench::button0, nullptr},
                                    .blockers = {Bench::light0, Bench::light1},
                                    .blockIndexes = {2, 0},
                                    .startingPositions = {0, 1},
                                    .solution = {7, 0}});
    });
    puzzle.enable();
    // An eighth of a turn is one slot, and 0.12 is close enough to settle there.
    turnKnob(0, 0.12f);
    EXPECT_THAT(puzzle.squarePositions, ElementsAre(1, 2));

    player->tap("button0");
    wait(2);
    // Forwards, the square on slot 2 cannot go on to 3, and backwards the one on slot 1 cannot go
    // to 0. In both cases the other square has to queue behind it.
    for (const float turn : {0.12f, -0.12f}) {
        turnKnob(0, turn);
        EXPECT_THAT(puzzle.squarePositions, ElementsAre(1, 2)) << "the button raised both blockers";
    }
    player->tap("button0");
    wait(2);
    // With the blockers down again the squares go back to 0, 1 and then to 7, 0. The first one
    // wraps past the beginning of the list.
    turnKnob(0, -0.12f);
    EXPECT_FALSE(puzzle.solved);
    turnKnob(0, -0.12f);
    EXPECT_TRUE(puzzle.solved);
}

TEST_F(CagePuzzles, MemoryKeepsPairsOpenAndTurnsOthersBack) {
    // Equal values make a pair, so cards 0 and 3 belong together, as do 1 and 2.
    auto& puzzle = run([] { return MemoryPuzzle(some(Bench::pieceList, {0, 1, 2, 3}), {7, 0, 0, 7}); });
    puzzle.enable();
    const auto openAfter = [&](std::initializer_list<int> cards) {
        player->tapEach("piece", cards);
        // Long enough for two unlike cards to open and turn back before they are counted.
        wait(2.5f);
        return std::ranges::count_if(Bench::pieceList, [](const Element* card) { return isAtEnd(card); });
    };
    EXPECT_EQ(openAfter({0, 1, 2}), 0) << "the third tap came too early";
    // A second tap on the open card 0 does not count as the second choice, so 3 still completes
    // the pair. In the next round the tap on the matched card 3 is likewise passed over.
    EXPECT_EQ(openAfter({0, 0, 3}), 2);
    EXPECT_FALSE(puzzle.solved);
    EXPECT_EQ(openAfter({3, 2, 1}), 4);
    EXPECT_TRUE(puzzle.solved);
}

TEST_F(CagePuzzles, DistancesAndSpeedsAreAQuarterOnATable) {
    // The template puzzle only gets the bench running. The puzzles under test are built below and
    // processed by hand, which is why the mode and the event type are set here.
    run([] { return TEMPLATE_PUZZLE(); });
    PlayerSave::current->gameMode = GameMode::AR;
    currentEventType = InteractionEvent::Update;
    // Takes its own copy of the puzzle, runs exactly one `process` and divides the way covered by
    // the frame time. The result is a speed per second, valid only if the piece does not arrive
    // within that frame.
    const auto travel = [](auto puzzle, const Element* piece) {
        const Vec3 before = getPosition(piece);
        puzzle.enable();
        puzzle.process();
        return distance(before, getPosition(piece)) / Time::deltaTime;
    };
    constexpr float slack = 1e-4f;

    SwapPuzzle swap = threePieces();
    // Sends piece0 to a distant place so that it is still at full speed after one frame.
    swap.board.swaps[0].setNextTarget(Bench::place8);
    EXPECT_NEAR(travel(swap, Bench::piece0), 0.25f / 4, slack);
    const squareGridMover mover({.mover = Bench::mover,
                                 .places = Bench::placeList,
                                 .elements = Bench::lightList,
                                 .walls = {3, false},
                                 .buttons = {Bench::button0, Bench::button1, Bench::button2, Bench::button3},
                                 .start = {0, 0}});
    EXPECT_NEAR(travel(mover, Bench::mover), 0.2f / 4, slack);
    const SquareRotatorPuzzle rotator({.rotator = Bench::knob0,
                                       .places = Bench::placeList,
                                       .squares = {Bench::piece8},
                                       .buttons = {},
                                       .blockers = {},
                                       .blockIndexes = {},
                                       .startingPositions = {0},
                                       .solution = {1}});
    EXPECT_NEAR(travel(rotator, Bench::piece8), 0.2f / 4, slack);
    // The speed is of no interest here. What counts is that the spacing between tiles, 0.053
    // elsewhere, is also a quarter.
    travel(ArrowBoxPuzzle({.window = Bench::window, .arrows = Bench::pieceList, .start = {0, 0}}), Bench::piece1);
    EXPECT_NEAR(distance(getPosition(Bench::piece1), getPosition(Bench::window)), 0.053f / 4, slack);
}

TEST(FaceHelpers, APercentIsClampedAndFollowsReversedOrEqualBounds) {
    // Equal bounds have no range to divide by: a point above them gives 1 and a point below gives
    // 0.
    for (const auto& [point, min, max, percent] : std::initializer_list<std::array<float, 4>>{
             {5, 0, 10, 0.5f}, {-1, 0, 10, 0}, {11, 0, 10, 1}, {10, 0, 10, 1}, {3, 2, 2, 1}, {1, 2, 2, 0}}) {
        EXPECT_EQ(FaceHelpers::getPercentBetween(point, min, max), percent) << point << " " << min << " " << max;
    }
    // Reversed bounds count downwards: (0.04 - 0.08) / (0.001 - 0.08) is about 0.506.
    EXPECT_NEAR(FaceHelpers::getPercentBetween(0.04f, 0.08f, 0.001f), 0.506f, 1e-3f);
    EXPECT_TRUE(std::isnan(FaceHelpers::getPercentBetween(std::nanf(""), 0, 1)));
}

TEST(FaceHelpers, MapClampsAndTakesReversedRanges) {
    EXPECT_FLOAT_EQ(FaceHelpers::map(0, 1, 0, 0.6f, 0.25f), 0.15f);
    EXPECT_FLOAT_EQ(FaceHelpers::map(0, 1, 0, 0.6f, 1.5f), 0.6f);
    // The input range runs down from 0.08 to 0.001, so 0.0005 lies past its end and gives 1, while
    // 0.2 lies before its start and gives 0.
    EXPECT_EQ(FaceHelpers::map(0.08f, 0.001f, 0, 1, 0.0005f), 1);
    EXPECT_EQ(FaceHelpers::map(0.08f, 0.001f, 0, 1, 0.2f), 0);
}

TEST(FaceHelpers, TheStartOfACircleIsOnBothSidesOfItsSeam) {
    Element dial;
    // The tolerance is a hundredth of a turn on either side of the seam, with 0.01 and 0.99
    // themselves still included.
    for (const auto& [turn, atStart] : {std::pair{0.01f, true}, {0.99f, true}, {0.011f, false}, {1.1f, false}}) {
        dial.current = turn;
        EXPECT_EQ(FaceHelpers::isAtStartCircular(&dial), atStart) << turn;
    }
}

}  // namespace
}  // namespace hx::Puzzles

// The third cage: the search that proves its colour rings, the trails of its arrow boxes, its shape buttons, map board
// and rotator box, and a second play on the same save.
#include <gtest/gtest.h>

#include "CageTest.h"

#include <deque>
#include <map>
#include <ranges>

#include "engine/scene/SceneObject.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "levels/cage/level3/Level3.h"
#include "playtest/Solutions.h"

namespace hx {
namespace {

using Puzzles::Cell;
using Puzzles::ColorSquareColor;

struct Running : Level3 {
    using Level3::level;
};

/// The slots that hold a blue square, as a mask over the slots in the order of the scene's `slotNames`.
using Blues = unsigned;

class ThirdCage : public CageTest<LevelBase3> {
protected:
    ThirdCage() : CageTest("Level3") {}

    Level3& level() const { return *Running::level; }

    int slotOf(const Element* slot) const {
        for (size_t i = 0; i < slotNames.size(); ++i) {
            if (slot->localName == slotNames[i]) return static_cast<int>(i);
        }
        ADD_FAILURE() << slot->localName << " is no slot";
        return 0;
    }

    /// The shifts of the rings, each a ring and a way, as masks move.
    Blues shifted(Blues blues, int ring, int way) const {
        const std::vector<ElementList> rings = Level3::colorRingSlots;
        const ElementList& slots = rings[ring];
        Blues next = blues;
        for (const Element* slot : slots) next &= ~(1u << slotOf(slot));
        for (size_t k = 0; k < slots.size(); ++k) {
            if (blues & (1u << slotOf(slots[k]))) next |= 1u << slotOf(slots[(k + slots.size() + way) % slots.size()]);
        }
        return next;
    }

    /// Fewest shifts from every arrangement of the blue squares to the solution.
    std::map<Blues, int> shiftsToSolve() const {
        Blues goal = 0;
        const auto rings = Level3::colorRingSlots;
        const auto solution = level().rotatingColorPuzzle.solution();
        for (size_t ring = 0; ring < rings.size(); ++ring) {
            for (size_t k = 0; k < rings[ring].size(); ++k)
                if (solution[ring][k] == ColorSquareColor::Blue) goal |= 1u << slotOf(rings[ring][k]);
        }
        std::map<Blues, int> shifts{{goal, 0}};
        for (std::deque<Blues> open{goal}; !open.empty(); open.pop_front()) {
            for (const int ring : {0, 1}) {
                for (const int way : {-1, 1}) {
                    const Blues next = shifted(open.front(), ring, way);
                    if (shifts.try_emplace(next, shifts[open.front()] + 1).second) open.push_back(next);
                }
            }
        }
        return shifts;
    }

    Blues bluesNow() const {
        Blues blues = 0;
        for (const auto& square : level().rotatingColorPuzzle.colorSquares)
            if (square.color == ColorSquareColor::Blue) blues |= 1u << slotOf(square.empty);
        return blues;
    }

    void press(std::string_view corner, std::initializer_list<std::string_view> buttons) {
        player->zoomTo(corner);
        for (const std::string_view button : buttons) {
            player->tap(button);
            player->wait(0.7f);
        }
    }

    bool allUp() const {
        return std::ranges::all_of(
            std::initializer_list<const Element*>{PyramidButtonBlue, cubeButtonRed, CubeButtonBlue, PyramidButtonRed,
                                                  BallButtonRed, BallButtonBlue, PentaButtonRed, PentaButtonBlue},
            [](const Element* button) { return isAtStart(button, 0) && !button->animating; });
    }
};

// Every way of laying the five blue squares comes out, none in more than twelve shifts, and the cage's own start is
// several shifts away.
TEST_F(ThirdCage, TheRingsComeOutFromEveryStartWithinTwelveShifts) {
    const auto shifts = shiftsToSolve();
    EXPECT_EQ(shifts.size(), 1287u) << "thirteen slots, five of them blue";
    EXPECT_EQ(std::ranges::max(shifts | std::views::values), 12);
    const Blues start = bluesNow();
    ASSERT_TRUE(shifts.contains(start));
    EXPECT_EQ(shifts.at(start), 7);
    // A square ends up on the slot nearest to it, as the table of the scene placed it.
    for (const auto& square : level().rotatingColorPuzzle.colorSquares) {
        const int number = std::stoi(square.square->localName.substr(square.square->localName.rfind('_') + 1));
        EXPECT_EQ(slotOf(square.empty), squareSlot[number]) << square.square->localName;
        EXPECT_EQ(square.color == ColorSquareColor::Blue, squareBlue[number] == 1) << square.square->localName;
    }
}

// The card under the rings is drawn from the scene's table of slots; it says what the rules ask.
TEST_F(ThirdCage, TheCardOfTheRingsShowsTheRulesSolution) {
    const auto rings = Level3::colorRingSlots;
    const auto solution = level().rotatingColorPuzzle.solution();
    for (size_t ring = 0; ring < rings.size(); ++ring) {
        for (size_t k = 0; k < rings[ring].size(); ++k)
            EXPECT_EQ(slotBlue[slotOf(rings[ring][k])] == 1, solution[ring][k] == ColorSquareColor::Blue)
                << rings[ring][k]->localName;
    }
}

// A quarter turn of a knob shifts its ring by a slot, clockwise with the knob, and the middle column goes with either.
TEST_F(ThirdCage, AKnobShiftsItsRingASlotAQuarterTurn) {
    player->zoomTo("boxBot3Zoom");
    Blues before = bluesNow();
    player->turnBy("p1Rotator", 0.2f);
    player->wait(1);
    EXPECT_EQ(bluesNow(), before) << "short of a quarter, nothing moves";
    player->turnBy("p1Rotator", 0.1f);
    player->wait(1);
    EXPECT_EQ(bluesNow(), shifted(before, 0, 1));
    before = bluesNow();
    player->turnBy("p2Rotator", -0.3f);
    player->wait(1);
    EXPECT_EQ(bluesNow(), shifted(before, 1, -1));
    EXPECT_FALSE(level().rotatingColorPuzzle.solved);
}

// Each trail runs from the window's first cell to the goal, a cell at a time and round the edges, and the goal is the
// tile that bears the coin or the button.
TEST_F(ThirdCage, TheArrowTrailsLeadFromTheStartToTheGoal) {
    struct Box {
        std::span<const int> trail;
        Cell start, goal;
        Puzzles::ElementGrid grid;
        const Element* prize;
    };
    const auto cellOf = [](int tile) { return Cell((tile - 1) % 8, 7 - (tile - 1) / 8); };
    for (const Box& box : {Box{trail1,
                               {arrowStart1[0], arrowStart1[1]},
                               {arrowGoal1[0], arrowGoal1[1]},
                               Puzzles::ElementGrid(arrowGrid1),
                               button},
                           Box{trail2,
                               {arrowStart2[0], arrowStart2[1]},
                               {arrowGoal2[0], arrowGoal2[1]},
                               Puzzles::ElementGrid(arrowGrid2),
                               circlePickup}}) {
        EXPECT_EQ(cellOf(box.trail.front()), box.start);
        EXPECT_EQ(cellOf(box.trail.back()), box.goal);
        EXPECT_EQ(box.prize->gameObject->parent(), box.grid[box.goal]->gameObject.get());
        for (size_t k = 1; k < box.trail.size(); ++k) {
            const Cell step = (cellOf(box.trail[k]) - cellOf(box.trail[k - 1]) + 12) % 8 - 4;
            EXPECT_EQ(std::abs(step.x) + std::abs(step.y), 1) << box.trail[k - 1] << " to " << box.trail[k];
        }
    }
    EXPECT_EQ(level().arrowBoxPuzzle1.current(), Cell(arrowStart1[0], arrowStart1[1]));
}

// A push steps the window once, round the edge; the coin is taken only while the window shows it.
TEST_F(ThirdCage, TheJoystickStepsOnceAPushAndTheCoinWaitsForTheWindow) {
    player->zoomTo("boxBot2Zoom");
    for (int push = 0; push < 3; ++push) {
        player->lead("joystick1", {"empJoystick_01"});
        player->wait(1.2f);
    }
    EXPECT_EQ(level().arrowBoxPuzzle2.current(), Cell(7, arrowStart2[1])) << "from column 2, three to the left";
    EXPECT_FALSE(Grid2Part_19->visible) << "the start's tile is out of the window's reach";
    EXPECT_EQ(std::ranges::count_if(Grid2Part_List, [](const Element* tile) { return tile->visible; }), 9)
        << "the window shows a tile and its neighbours, and none waits behind them";
    for (int push = 0; push < 3; ++push) {
        player->lead("joystick1", {"empJoystick_04"});
        player->wait(1.2f);
    }
    // Two to the right and three up: the coin is in the corner of the window.
    for (const auto point :
         {"empJoystick_04", "empJoystick_04", "empJoystick_02", "empJoystick_02", "empJoystick_02"}) {
        player->lead("joystick1", {point});
        player->wait(1.2f);
    }
    EXPECT_EQ(level().arrowBoxPuzzle2.current(), Cell(4, 2));
    ASSERT_TRUE(Grid2Part_54->visible);
    player->tap("circlePickup");
    EXPECT_FALSE(hasItem(itemCoin));
    player->lead("joystick1", {"empJoystick_04"});
    player->wait(1.2f);
    player->lead("joystick1", {"empJoystick_02"});
    player->wait(1.2f);
    player->take("circlePickup");
    EXPECT_TRUE(hasItem(itemCoin));
    player->watch("boxTop2");
    EXPECT_TRUE(mapPiece2->usable);
}

TEST_F(ThirdCage, FourWrongButtonsGoBackUpAndTheBluePyramidBeginsAgain) {
    press("cornerCubeArea", {"cubeButtonRed", "CubeButtonBlue"});
    press("cornerBallArea", {"BallButtonRed"});
    EXPECT_TRUE(isAtEnd(cubeButtonRed) && isAtEnd(BallButtonRed)) << "three wrong ones stay down";
    press("cornerPentagramArea", {"PentaButtonRed"});
    player->wait(1);
    EXPECT_TRUE(allUp()) << "the fourth sends them all back";

    press("cornerCubeArea", {"cubeButtonRed"});
    press("cornerPentagramArea", {"PentaButtonBlue"});
    press("cornerPyramid", {"PyramidButtonBlue"});
    EXPECT_TRUE(isAtStart(cubeButtonRed, 0) && isAtStart(PentaButtonBlue, 0)) << "the blue pyramid starts over";
    EXPECT_TRUE(isAtEnd(PyramidButtonBlue));
    press("cornerPentagramArea", {"PentaButtonBlue"});
    press("cornerBallArea", {"BallButtonRed"});
    press("cornerCubeArea", {"cubeButtonRed"});
    player->zoomTo("p3Zoom");
    player->watch("leverDoor");
    EXPECT_TRUE(isAtEnd(leverDoor));
    press("cornerPyramid", {"PyramidButtonRed"});
    EXPECT_TRUE(isAtStart(PyramidButtonRed, 0)) << "once the order is in, no button goes down";
    player->zoomTo("p3Zoom");
    player->take("LeveritemPickup");
    EXPECT_TRUE(hasItem(itemLever));
}

// The pieces go onto the board in any order; they can be swapped only once all three lie there, and Reveal then shows
// the marks and sends the shape buttons back up.
TEST_F(ThirdCage, TheMapSwapsOnlyWhenWholeAndRevealLiftsTheButtons) {
    press("cornerPyramid", {"PyramidButtonBlue"});
    playUpTo(4);
    EXPECT_FALSE(isAtStart(PyramidButtonBlue, 0)) << "the button pressed before stays down";
    player->zoomTo("boxBot3Zoom");
    player->watch("door1");
    player->useItem("itemMapPiece3", "mapPlace");
    player->useItem("itemMapPiece1", "mapPlace");
    EXPECT_TRUE(mapPiece3Placed->visible && mapPiece1Placed->visible && !mapPiece2Placed->visible);
    EXPECT_FALSE(level().mapSwap.enabled) << "two pieces short, the board still takes pieces over them";
    EXPECT_TRUE(mapPlace->usable);
    player->useItem("itemMapPiece2", "mapPlace");
    EXPECT_FALSE(mapPlace->usable);
    EXPECT_TRUE(level().mapSwap.enabled);
    player->swap("mapPiece1Placed", "mapPiece2Placed");
    player->wait(1);
    EXPECT_FALSE(mapReveal->visible);
    player->swap("mapPiece2Placed", "mapPiece4Placed");
    player->wait(1);
    EXPECT_TRUE(mapReveal->visible);
    EXPECT_EQ(Game::currentPuzzle, 4);
    player->castSpell("mapReveal", GestureType::Reveal);
    player->wait(1.5f);
    EXPECT_TRUE(hint->visible && hint2->visible && hint3->visible && hint4->visible);
    EXPECT_FALSE(mapReveal->visible || mapReveal->usable);
    EXPECT_TRUE(allUp());
    EXPECT_EQ(Game::currentPuzzle, 5);
}

// The drums can be set before the lever is in: the box opens once the middle has turned, and only then is the key free.
TEST_F(ThirdCage, DrumsSetBeforeTheLeverFreeTheKeyOnceTheMiddleHasTurned) {
    playUpTo(6);
    player->zoomTo("p3Zoom");
    player->roll("rotationTop", 0.75f, {1, 0});
    player->roll("rotationBot", 0.75f, {1, 0});
    player->wait(1);
    EXPECT_FALSE(KeyPickup->usable);
    player->useItem("itemLever", "leverPlaceZoom");
    player->watch("leverPlaced");
    player->watch("rotationMid");
    game->step();
    EXPECT_TRUE(KeyPickup->usable);
    EXPECT_FALSE(rotationTop->usable || rotationBot->usable);
    player->take("KeyPickup");
    player->wait(3);
    EXPECT_EQ(getHotspot(rotationTop), wheelStartStop) << "the drums go back once the key is out";
    EXPECT_TRUE(isAtStart(rotationMid, 0.01f));
}

TEST_F(ThirdCage, TheHintsFollowTheItemsThroughTheCage) {
    std::vector<int> seen;
    player->observer.onPuzzleBegin = [&](int) { seen.push_back(Game::currentPuzzle); };
    Solutions::play("Level3", *player);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(ThirdCage, ASecondPlayOnTheSameSaveKeepsWhatTheFirstFound) {
    playTwiceOnOneSave({}, [this] {
        for (const Element* placed : {gem1Placed.get(), gem2Placed.get(), gem3Placed.get()})
            EXPECT_TRUE(placed->visible && isAtEnd(placed));
        game->step();
        EXPECT_TRUE(noteDoor1->animating || isAtEnd(noteDoor1));
    });
}

}  // namespace
}  // namespace hx

/*
 * Steps lights along routes, holds turning wheels and walks a lamp maze, checking progress and the
 * parts themselves. It also defines a small level of its own, whose middle puzzle is a light route
 * with levers that stay put until a button is pressed. The pulling and pressing helpers drive the
 * two kinds of route, and the lamp check between moves proves where the light stands even when
 * progress is zero.
 */
#include "LevelBase971.h"
#include "levels/box/frame/BoxLevel.h"
#include "levels/box/mechanics/LightRoute.h"
#include "support/WrongMoves.h"

namespace hx {

/// A light route whose levers stay where they are let go, stepped by a button.
class Level971 : public BoxLevel<Level971, LevelBase971> {
public:
    // The route sits in the second slot to match its .puzzle = 1; the outer two slots hold default
    // states.
    BoxPuzzles processPuzzles() { return {PuzzleState{}, route.process(), PuzzleState{}}; }

private:
    // The base's route is named in full because this member has the same name and hides it.
    LightRoute route{{.puzzle = 1,
                      .leds = LedList,
                      .route = LevelBase971::route,
                      .rowLever = RowLever,
                      .columnLever = ColumnLever,
                      .button = StepButton0Group}};
};

HX_LEVEL(Level971)

namespace {

// Swipe-like letters for the sprung levers of the light route: U and D pull the rows lever, L and R the columns one.
Moves pulls(std::string_view ways) {
    // The closure copies only the view and not its characters, so the text passed in must outlive
    // it, as string literals do.
    return [=](Player& p) {
        for (const char way : ways) {
            const bool rows = way == 'U' || way == 'D';
            // U and L pull their lever to 0, D and R to 1. Any letter other than U, D and L acts
            // as R.
            p.slide(rows ? "p163_Lever0" : "p163_Lever1", way == 'U' || way == 'L' ? 0.0f : 1.0f);
            p.wait(0.4f);
        }
    };
}

Moves litOn(const char* family, int cell) {
    return [=](Player& p) {
        p.wait(0.5f);
        for (int k = 0; k < 16; ++k) {
            EXPECT_NEAR(Part(fmt::format("{}{:02}", family, k))->current, k == cell ? 1 : 0, 0.01f) << k;
        }
    };
}

// For the pressed route: where each lever is let go (0 start, 1 middle, 2 end), then the press.
Moves press(int row, int column) {
    return [=](Player& p) {
        for (const auto& [lever, stop] : {std::pair{"RowLever", row}, std::pair{"ColumnLever", column}}) {
            // Stops 0, 1 and 2 become 0, 0.5 and 1. A lever already within 0.01 of its stop is
            // left alone, so press(1, 1) is the button alone when both rest in the middle.
            if (std::abs(Part(lever)->current - stop / 2.0f) > 0.01f) p.slide(lever, stop / 2.0f);
        }
        p.tap("StepButton0");
        p.wait(0.6f);
    };
}

Moves backInTheMiddle = [](Player&) {
    EXPECT_NEAR(Part("RowLever")->current, 0.5f, 0.01f);
    EXPECT_NEAR(Part("ColumnLever")->current, 0.5f, 0.01f);
};

}  // namespace

// Cells are numbered row by row, four to a row, and the light starts on cell 3, which already
// counts 1/10. DLDLULDDR takes it over 7, 6, 10, 9, 5, 4, 8, 12 and 13, the full ten.
TEST(LightRoute, EachPullStepsTheLightAndCountsTheRoute) {
    checkMoves("Level109", 0,
               {{"down onto the route", inTurn({pulls("D"), litOn("p163_Led", 7)}), 2 / 10.0f},
                {"against the right edge and the top", inTurn({pulls("RU"), litOn("p163_Led", 3)}), 1 / 10.0f},
                {"off the route, which the light still follows", inTurn({pulls("L"), litOn("p163_Led", 2)}), 0},
                {"back onto the first cell starts it again", inTurn({pulls("LRD"), litOn("p163_Led", 7)}), 2 / 10.0f},
                {"right cells from the wrong place do not count", pulls("LDRL"), 0},
                {"the whole route", inTurn({pulls("DLDLULDDR"), litOn("p163_Led", 13)}), 1}});
}

// Here the light starts on cell 7 and one press can move both row and column. The whole route runs
// 7, 6, 1, 4, 9, 10, 14, 15; the step from 6 to 1 goes up and left at once.
TEST(LightRoute, LeversThatStayAndAPressStepTheLightAlsoAcross) {
    checkMoves(
        "Level971", 1,
        {{"left, along the route", inTurn({press(1, 0), litOn("Led", 6), backInTheMiddle}), 2 / 8.0f},
         {"both in the middle moves nothing", inTurn({press(1, 1), litOn("Led", 7)}), 1 / 8.0f},
         {"up and right against the edge takes the row alone", inTurn({press(0, 2), litOn("Led", 3)}), 0},
         {"across, up and left", inTurn({press(1, 0), press(0, 0), litOn("Led", 1)}), 3 / 8.0f},
         {"the whole route",
          inTurn({press(1, 0), press(0, 0), press(2, 0), press(2, 2), press(1, 2), press(2, 1), press(1, 2)}), 1}});
}

TEST(HeldWheels, TwoLeversPickTheHeldWheelByTheirEnds) {
    Playthrough game({"Level109"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.zoomTo("DSide");
    const auto place = [](int wheel) {
        // The remainder folds a full turn onto the start: a wheel at 1.0 rounds to 4 and counts as
        // place 0.
        return static_cast<int>(std::lround(Part("p82_CardWheel", wheel)->current * 4)) % 4;
    };
    // The gap to wheel 0 stays the same while all wheels step together and drops by one when a
    // wheel is held for a step. Adding 4 keeps it from going negative.
    const auto gap = [&](int wheel) { return (place(wheel) - place(0) + 4) % 4; };
    const auto nextStep = [&] {
        const int before = place(0);
        player.waitUntil("a step", [&] { return place(0) != before; });
        // The short wait lets the other wheels finish the step before the gaps are read.
        player.wait(0.2f);
    };
    nextStep();
    EXPECT_EQ(gap(1), 3);
    EXPECT_EQ(gap(2), 1);
    EXPECT_EQ(gap(3), 2);
    // Only the blue lever at its end picks the third wheel.
    player.slide("p82_Lever1", 1);
    // Starting right after a step leaves time for the tap to take hold before the next one, so
    // exactly one step is missed and gap(2) goes from 1 to 0.
    nextStep();
    player.tapQuickly("p82_Button0");
    nextStep();
    EXPECT_EQ(gap(1), 3);
    EXPECT_EQ(gap(2), 0);
    EXPECT_EQ(gap(3), 2);
    // Moving either lever lets it go; with both at their ends the fourth is picked.
    player.slide("p82_Lever0", 1);
    EXPECT_EQ(Part("p82_Button0")->current, 0);
    nextStep();
    player.tapQuickly("p82_Button0");
    nextStep();
    EXPECT_EQ(gap(1), 3);
    EXPECT_EQ(gap(2), 0);
    EXPECT_EQ(gap(3), 1);
    EXPECT_EQ(game.log.warningsAndErrors(), 0);
}

// A cap at 0.5 has had one of its two visits. Returning to the start, or reaching the star too
// early, clears the progress.
TEST(LightAllMaze, LampsThatAskForSeveralVisits) {
    checkMoves("Level109", 2,
               {{"the border and a wall hold the piece at the start", swipes("LUR"), 0},
                {"down lights a lamp", swipes("D"), 1 / 24.0f},
                {"back onto the start puts them out", swipes("DU"), 0, 1},
                {"lamps of two bulbs light only at the second visit",
                 inTurn({swipes("DDDDR"), [](Player&) { EXPECT_NEAR(Part("p138_LightCap15")->current, 0.5f, 0.01f); }}),
                 2 / 24.0f},
                {"onto the star before all are lit", swipes("DDDRUUURRRDDDD"), 0, 1},
                {"the whole maze", swipes("DDDDRRRLLLURRLUUURRRDDDLUULUDDDUURDDRD"), 1}});
}

}  // namespace hx

#include "framework/level/PointNetworks.h"
#include "playtest/Sight.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

/// One stroke over the buttons of the panel, in that order, begun on the first or `from` a pixel off it.
Moves sweep(std::vector<int> buttons, std::optional<Vec2> from = {}) {
    return [=](Player& p) {
        std::vector<Vec2> stroke;
        if (from) stroke.push_back(*from);
        for (const int button : buttons) {
            stroke.push_back(sight::pixelOf(Part(fmt::format("p73_Button{:02}", button)).position()));
        }
        p.draw(stroke, 0.15f * static_cast<float>(stroke.size()));
    };
}

/// Row by row, there and back.
std::vector<int> snake(int count = 16) {
    std::vector<int> order;
    for (int k = 0; k < count; ++k) order.push_back(k / 4 % 2 ? k / 4 * 4 + 3 - k % 4 : k);
    return order;
}

TEST(SweepButtons, GoInOnlyUnderOneStrokeOverAll) {
    const Moves offPanel = [](Player& p) {
        const Vec2 first = sight::pixelOf(Part("p73_Button00").position());
        const Vec2 below = sight::pixelOf(Part("p73_Button04").position());
        sweep(snake(), first + (first - below) * 1.2f)(p);
    };
    const Moves oneByOne = [](Player& p) {
        for (const int button : snake()) p.tap(fmt::format("p73_Button{:02}", button));
    };
    // A finger lifted for a moment, as a person lifts it: the buttons see it gone before the second stroke.
    const Moves twoStrokes = inTurn({sweep(snake(8)), waits(0.1f), sweep({8, 9, 10, 11, 15, 14, 13, 12})});
    checkMoves(
        "Level105", 0,
        {{"tapped one by one", inTurn({oneByOne, waits(2)}), 0},
         {"begun beside the panel", inTurn({offPanel, waits(2)}), 0},
         {"half, lifted, and the other half", inTurn({twoStrokes, waits(2)}), 0},
         {"all but the last", inTurn({sweep(snake(15)), waits(2)}), 0},
         {"all in one stroke", sweep(snake()), 1},
         {"all in one stroke that crosses itself", sweep({0, 5, 10, 15, 14, 9, 4, 8, 13, 12, 1, 2, 3, 7, 6, 11}), 1}});
}

TEST(SweepButtons, FifteenInCountFifteenStepsUntilTheFingerLifts) {
    Playthrough game({"Level105"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.zoomTo("ASide");
    std::vector<Vec2> stroke;
    for (const int button : snake(15)) {
        stroke.push_back(sight::pixelOf(Part(fmt::format("p73_Button{:02}", button)).position()));
    }
    player.fingerDown(stroke.front());
    for (const Vec2& next : std::span(stroke).subspan(1)) player.fingerGlide(next, 0.1f);
    player.wait(2);
    EXPECT_NEAR(Part("FrameLight0")->current, 0.75f, 0.001f);
    for (const int button : snake(15)) EXPECT_EQ(Part(fmt::format("p73_Button{:02}", button))->current, 1);
    player.fingerUp();
    player.wait(0.5f);
    for (int button = 0; button < 16; ++button) EXPECT_EQ(Part(fmt::format("p73_Button{:02}", button))->current, 0);
}

/// Drags the lever of that number to each of its points in turn, one drag each.
Moves leverTo(int lever, std::vector<int> points) {
    return [=](Player& p) {
        for (const int point : points) {
            p.dragThrough(fmt::format("p152_Lever{}", lever), {fmt::format("p152_Lever{}Pos{}", lever, point)});
            p.wait(0.5f);
        }
    };
}

Moves leverStandsAt(int lever, int point) {
    return [=](Player& p) {
        p.wait(1);
        const std::string name = fmt::format("p152_Lever{}", lever);
        EXPECT_LT(distance(Part(name).position(), Part(fmt::format("{}Pos{}", name, point)).position()), 0.002f)
            << name;
    };
}

/// The walkthrough, as lever>point: 1>1, 0>1, 1>2, 0>2, 2>1, 0>4, 2>0, 3>1, 0>6, 3>0, 0>8; the main lever one point a
/// drag.
const Moves toSeven =
    inTurn({leverTo(1, {1}), leverTo(0, {1}), leverTo(1, {2}), leverTo(0, {2}), leverTo(2, {1}), leverTo(0, {3, 4}),
            leverTo(2, {0}), leverTo(3, {1}), leverTo(0, {5, 6}), leverTo(3, {0}), leverTo(0, {7})});
const Moves walkthrough = inTurn({toSeven, leverTo(0, {8})});

TEST(InterlockedLevers, NoLeverOntoAPointThatAnotherBars) {
    checkMoves(
        "Level105", 1,
        {{"the main lever, barred by lever 1 at its start", inTurn({leverTo(0, {1}), leverStandsAt(0, 0)}), 0},
         {"lever 1 onto the stop that the main lever's start bars", inTurn({leverTo(1, {1, 2}), leverStandsAt(1, 1)}),
          0},
         {"the main lever past lever 1's second stop",
          inTurn({leverTo(1, {1}), leverTo(0, {1, 2}), leverStandsAt(0, 1)}), 1.0f / 8},
         {"lever 1 back onto the stop that bars the main lever's point",
          inTurn({leverTo(1, {1}), leverTo(0, {1}), leverTo(1, {0}), leverStandsAt(1, 1)}), 1.0f / 8},
         {"in one drag up to lever 2 left at its start",
          inTurn({leverTo(1, {1}), leverTo(0, {1}), leverTo(1, {2}), leverTo(0, {3}), leverStandsAt(0, 2)}), 2.0f / 8},
         {"all but the last point", toSeven, 7.0f / 8},
         {"the walkthrough", walkthrough, 1}});
}

TEST(InterlockedLevers, ALeverLockedInTheFingerLeavesNoGripForTheNextPress) {
    Playthrough game({"Level105"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.zoomTo("DSide");
    toSeven(player);
    // Held onto the last point, the levers lock in the finger, and the drag never sees its end.
    player.grab("p152_Lever0");
    player.fingerGlide(sight::pixelOf(Part("p152_Lever0Pos8").position()) + Vec2(0, 30), 0.5f);
    player.wait(0.3f);
    ASSERT_FALSE(Part("p152_Lever0")->focused);
    EXPECT_FALSE(Part("p152_Lever0")->usable);
    EXPECT_NE(PointNetworks::dragAlongBranch_pointerInitialOffset, Vec3(0));
    player.fingerUp();
    // The next press starts with no grip left over.
    player.fingerDown(sight::pixelOf(Part("p152_Lever2").position()));
    EXPECT_EQ(PointNetworks::dragAlongBranch_pointerInitialOffset, Vec3(0));
    player.fingerUp();
    EXPECT_LT(distance(Part("p152_Lever0").position(), Part("p152_Lever0Pos8").position()), 0.002f);
}

TEST(ConnectedTiles, TheStarGathersItsGroupOntoTheRedCells) {
    // The tile that stands on a red cell from the start is not the star's: it counts for nothing.
    checkMoves("Level105", 2,
               {{"alone, up against the top", swipes("UUU"), 0},
                {"against the right edge", swipes("RRR"), 0},
                {"over one red cell, and off it", inTurn({swipes("LLLL"), waits(1), swipes("R")}), 0},
                {"over one red cell", swipes("RLUUDDDLD"), 1.0f / 3},
                {"one swipe short", swipes("RLUUDDDLDURUUDD"), 0},
                {"reset, and the walkthrough",
                 inTurn({swipes("LLLL"), taps("p37ResButton", {0}), waits(1), swipes("RLUUDDDLDURUUDDD")}), 1},
                {"the walkthrough", swipes("RLUUDDDLDURUUDDD"), 1}});
}

}  // namespace
}  // namespace hx

/*
 * Plays the three puzzles of Level104 with simulated touches and compares the progress of each
 * with an expected share. Most cases pair a sequence of moves with that share, and some sequences
 * also inspect parts on the way, so a failure can show up in the middle of a case. The lever's
 * second grab is tested on its own, in Level104 and Level114, because it needs exact finger
 * positions.
 */
#include <cstring>
#include <tuple>

#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "playtest/Sight.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

// The board counts twenty steps for sixteen places: the light stops short at fifteen of twenty until the last place is
// right.
TEST(SymbolSteps, CountsTheWholeAsMoreStepsThanPlaces) {
    const char* walk = "RRRDLLLRLRRRLDLLRLDRLRRRLRULRLUD";
    // Drops only the closing D, which leaves 31 of the 32 swipes. As a named local the string
    // outlives the checkMoves call, so the pointer from c_str() stays valid throughout.
    const std::string allButTheLast(walk, std::strlen(walk) - 1);
    checkMoves("Level104", 0,
               {{"the walk", swipes(walk), 1},
                {"all but its last swipe", swipes(allButTheLast.c_str()), 15 / 20.0f},
                {"back onto the start", swipes("RL"), 1 / 20.0f},
                {"off the board", swipes("UL"), 1 / 20.0f}});
}

TEST(SwapTiles, CarriersChangePlacesAndTheirMarksLightThePick) {
    // A pick counts as lit only when both symbols of that tile have all but finished brightening.
    const auto lit = [](int tile) {
        return Part("p172_SymbolA", tile)->current > 0.99f && Part("p172_SymbolB", tile)->current > 0.99f;
    };
    // The second tap on the same tile drops the pick. Nothing has moved, so the progress stays at
    // the 1/9 that the board has from the start.
    const Moves pickAndDrop = [=](Player& p) {
        p.tap("p172_Tile0");
        EXPECT_TRUE(lit(0));
        EXPECT_EQ(Part("p172_Tile0")->animateMaterialTo, -1) << "the tile itself keeps its look";
        p.tap("p172_Tile0");
        EXPECT_FALSE(lit(0));
    };
    const Moves carried = [=](Player& p) {
        p.swap("p172_Tile0", "p172_Tile1");
        EXPECT_EQ(Part("p172_Pos0")->gameObject->localPosition(), Part("p172_Pos0")->originalLocalPosition);
        EXPECT_EQ(Part("p172_Tile0")->gameObject->localPosition(), Part("p172_Tile0")->originalLocalPosition)
            << "the tile rides on its carrier";
        EXPECT_FALSE(lit(0) || lit(1));
    };
    // Leaving the side must forget the pick. Had tile 0 stayed picked, the tap on tile 1 would
    // swap the two and give 2/9, as in the swap case, instead of 1/9.
    const Moves leaveTheSide = [=](Player& p) {
        p.tap("p172_Tile0");
        p.zoomTo("CSide");
        EXPECT_FALSE(lit(0));
        p.zoomTo("DSide");
        p.tap("p172_Tile1");
        EXPECT_TRUE(lit(1)) << "a new pick, not a swap";
    };
    // The quick taps leave no time for the swap to end, so the third one lands while tiles 0 and 1
    // are moving and must not pick tile 2.
    const Moves tapDuringASwap = [=](Player& p) {
        p.tap("p172_Tile0");
        p.tapQuickly("p172_Tile1");
        p.tapQuickly("p172_Tile2");
        EXPECT_FALSE(lit(2));
    };
    const Moves sorted = [](Player& p) {
        // The order matters where pairs share a tile: 0, 1, 8 and 6 reach their places through
        // three linked swaps. Tile 5 is in no pair, as it is the one already at home. Only the
        // first pair names its type; the braces after it take the same one.
        for (const auto& [first, second] : {std::pair{0, 1}, {1, 8}, {2, 4}, {3, 7}, {6, 8}}) {
            p.swap(fmt::format("p172_Tile{}", first), fmt::format("p172_Tile{}", second));
        }
        p.wait(2);
        EXPECT_FALSE(Part("p172_Lever0")->usable) << "the lever is locked once the tiles are home";
    };
    checkMoves("Level104", 1,
               {{"a pick and a second tap on it", pickAndDrop, 1 / 9.0f},
                {"a swap", carried, 2 / 9.0f},
                {"a pick forgotten on another side", leaveTheSide, 1 / 9.0f},
                {"a tap while two change places", tapDuringASwap, 2 / 9.0f},
                {"every tile home", sorted, 1}});
}

TEST(FaceLever, TurnsAllTilesAndShowsTheLabelsOfTheFaceUp) {
    const auto shows = [](std::initializer_list<int> hints, bool visible) {
        for (const int hint : hints)
            EXPECT_EQ(Part(fmt::format("p172_Hint{:02}", hint))->visible, visible) << "hint " << hint;
    };
    // Turning the tiles over moves none of them, so the progress stays at 1/9 while all nine
    // follow the lever.
    const Moves over = [=](Player& p) {
        p.slide("p172_Lever0", 1);
        p.wait(0.5f);
        for (int tile = 0; tile < 9; ++tile) EXPECT_EQ(Part("p172_Tile", tile)->current, 1);
        shows({0, 2, 4}, true);
        shows({5, 10, 11}, false);
    };
    // At 0.4 the lever is short of its end and returns to 0 when let go. Only the full pull and
    // the full return after it turn the tiles.
    const Moves halfWayAndBack = [=](Player& p) {
        p.slide("p172_Lever0", 0.4f);
        p.wait(1);
        EXPECT_EQ(Part("p172_Tile0")->current, 0) << "it snapped back to its start";
        p.slide("p172_Lever0", 1);
        p.slide("p172_Lever0", 0);
        p.wait(0.5f);
        EXPECT_EQ(Part("p172_Tile8")->current, 0);
        shows({5, 10, 11}, true);
        shows({0, 2, 4}, false);
    };
    checkMoves("Level104", 1,
               {{"pulled over", over, 1 / 9.0f}, {"half way, then over and back", halfWayAndBack, 1 / 9.0f}});
}

// The lever takes itself out of the finger at its end, so the drag never sees its end. The next grab must not reuse
// the old grip: the lever would jump by the distance at which the first grab took it.
TEST(FaceLever, ATakeAfterTheLeverLetGoStartsFromTheNewGrip) {
    for (const auto& [scene, side, name] :
         {std::tuple{"Level104", "DSide", "p172_Lever0"}, std::tuple{"Level114", "ASide", "p178_Lever0"}}) {
        SCOPED_TRACE(scene);
        Playthrough game({scene}, {}, [] { GameDebug::stopTimeFlag = true; });
        Player p(game);
        p.zoomTo(side);
        const Element* lever = Part(name).get();
        // Projects the lever's position anew at each call: first at its start, later at the end of
        // its travel.
        const auto pixel = [&] { return sight::pixelOf(LevelBase::getPosition(lever)); };
        const Vec2 aboveTheMiddle = pixel() + Vec2(0, 25);
        p.fingerDown(aboveTheMiddle);
        p.waitFrame();
        // The glide goes far beyond the lever's travel, so that the lever reaches its end and
        // drops its focus while the finger is still down.
        p.fingerGlide(aboveTheMiddle + Vec2(0, 500), 0.6f);
        EXPECT_FALSE(lever->focused);
        p.fingerUp();
        p.wait(1);
        ASSERT_EQ(lever->current, 1);
        const Vec2 middle = pixel();
        // This grab takes the middle, 25 pixels away from the first grip. A kept offset would show
        // at once as a jump, whereas a glide of 3 pixels may change the lever by no more than
        // 0.04.
        p.fingerDown(middle);
        p.waitFrame();
        p.fingerGlide(middle - Vec2(0, 3), 0.1f);
        EXPECT_NEAR(lever->current, 1, 0.04f);
        p.fingerUp();
        EXPECT_EQ(game.log.warningsAndErrors(), 0);
    }
}

TEST(WaveRuns, RunsAreFoundOneAtATimeAndAWrongButtonUndoesOnlyTheOneUnderWay) {
    // It runs through the rest of the run in the run's order.
    const auto wave = [](Player& p) {
        const std::vector<int> followers{2, 3, 7, 11, 15};
        std::vector<int> dipped;
        p.tapQuickly("p150Button01");
        for (int frame = 0; frame < 60; ++frame) {
            p.waitFrame();
            // A button stays past the half for several frames, so it is noted only the first time.
            // The list then holds the order in which the buttons went in.
            for (const int each : followers) {
                if (Part(fmt::format("p150Button{:02}", each))->current > 0.5f && !std::ranges::count(dipped, each)) {
                    dipped.push_back(each);
                }
            }
        }
        EXPECT_EQ(dipped, followers);
    };
    // The four runs are 1 2 3 7 11 15, then 7 6 5 1 0, then 9 13 14 15 11, then 14 13 12 8 4 5.
    // After 1 2 3 the 7 is due and starts nothing, so the 6 undoes the run and the rest completes
    // none. After 1 2 the 7 is wrong, but it opens the second run, which 6 5 1 0 completes.
    checkMoves(
        "Level104", 2,
        {{"a button that starts no run", taps("p150Button", {0, 2, 3}, 2), 0},
         {"a run", taps("p150Button", {1, 2, 3, 7, 11, 15}, 2), 1 / 4.0f},
         {"its wave", wave, 0},
         {"a wrong button undoes the run", taps("p150Button", {1, 2, 5, 3, 7, 11, 15}, 2), 0},
         {"the first button again starts afresh", taps("p150Button", {1, 2, 1, 2, 3, 7, 11, 15}, 2), 1 / 4.0f},
         {"a button due in the run under way starts no other", taps("p150Button", {1, 2, 3, 7, 6, 5, 1, 0}, 2), 0},
         {"a wrong button that starts another run", taps("p150Button", {1, 2, 7, 6, 5, 1, 0}, 2), 1 / 4.0f},
         {"a complete run stays complete", taps("p150Button", {9, 13, 14, 15, 11, 9, 8, 14, 13, 12, 8, 4, 5}, 2),
          2 / 4.0f},
         {"all four",
          taps("p150Button", {1, 2, 3, 7, 11, 15, 7, 6, 5, 1, 0, 9, 13, 14, 15, 11, 14, 13, 12, 8, 4, 5}, 2), 1}});
}

}  // namespace
}  // namespace hx

/*
 * Plays moves on Level77 and compares the outcome with the figures set beside them in the tables.
 * The tables' rows are built from small Moves values joined with inTurn, so that a check of some
 * element's current value can stand among the moves as one more step. Such checks come after a
 * wait, because levers and lamps take time to arrive. The last test makes no moves: it looks at
 * how the level's elements are bound to the lists of LevelBase77.
 */
#include "LevelBase77.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

// Stops are sevenths of a lever's travel: {2, 4, 1} slides levers 0, 1 and 2 to 2/7, 4/7 and 1/7.
// A shorter list leaves the later levers alone, so {3} moves lever 0 only.
Moves setLevers(std::vector<int> stops) {
    return [=](Player& p) {
        for (size_t lever = 0; lever < stops.size(); ++lever)
            p.slide(fmt::format("p70_Lever{}", lever), stops[lever] / 7.0f);
    };
}

Moves master(int stop) {
    return slides("p70_Lever3", {stop / 7.0f});
}

TEST(MasterLevers, TheMasterCarriesTheCombinationOn) {
    const auto allHome = [](Player& p) {
        p.wait(1.5f);
        for (const Element* lever : LevelBase77::p70_LeverList) EXPECT_EQ(lever->current, 0);
        EXPECT_EQ(LevelBase77::p70_Led0->current, 0);
    };
    const auto firstLit = [](Player& p) {
        p.wait(0.5f);
        EXPECT_EQ(LevelBase77::p70_Led0->current, 1);
        EXPECT_EQ(LevelBase77::p70_Led1->current, 0);
    };
    // Master stop 3 adds three to every stop: {2, 4, 1} becomes {5, 7, 4}, the setting made by
    // hand in the third row. Stop 4 would need 4 + 4 = 8 from the second lever, past its last stop
    // 7.
    checkMoves("Level77", 0,
               {{"the first, lever by lever", inTurn({setLevers({2, 4, 1}), firstLit}), 0.5f},
                {"and carried three stops on", inTurn({setLevers({2, 4, 1}), master(3)}), 1},
                {"the second first, carried back down", inTurn({master(3), setLevers({5, 7, 4}), master(0)}), 1},
                {"one lever moved alone after the first", inTurn({setLevers({2, 4, 1}), setLevers({3}), allHome}), 0},
                {"a lever at its end stays there", inTurn({setLevers({2, 4, 1}), master(4), allHome}), 0},
                {"the master alone", master(3), 0}});
}

TEST(HeldWindow, ButtonsStayInOnlyWhileTheBulbsGlow) {
    const Moves all = taps("p68_Button", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 2);
    const auto holdTimer = [](float seconds) -> Moves { return [=](Player& p) { p.hold("p68_RndButton0", seconds); }; };
    const auto inWhileOpen = [](Player& p) {
        p.tap("p68_Button04");
        p.wait(0.3f);
        EXPECT_EQ(LevelBase77::p68_Button04->current, 1);
        EXPECT_GT(LevelBase77::p68_ButtBLight04->current, 0.9f);
    };
    checkMoves("Level77", 1,
               {{"no window", all, 0},
                {"held long enough", inTurn({holdTimer(5), all}), 1},
                {"held too briefly", inTurn({holdTimer(0.3f), all}), 0},
                {"all come out together when it closes", inTurn({holdTimer(2), inWhileOpen, waits(2.5f)}), 0}});
}

TEST(LevelBase77, KeepsItsTwoFamiliesOfLeverCutters) {
    Playthrough game({"Level77"});
    // An assertion that ends the test, since the index 17 below relies on the list being filled.
    ASSERT_EQ(LevelBase::elements.size(), 135);
    EXPECT_EQ(LevelBase77::LeverCutterList, (ElementList{LevelBase77::LeverCutter2, LevelBase77::LeverCutter3}));
    EXPECT_EQ(LevelBase77::p70_LeverCutterList,
              (ElementList{LevelBase77::p70_LeverCutter0, LevelBase77::p70_LeverCutter1}));
    EXPECT_EQ(LevelBase77::p70_MarkerList.size(), 3);
    EXPECT_EQ(Part(LevelBase::elements[17]).name(), "p70_LeverFrame3");
}

}  // namespace
}  // namespace hx

/*
 * Plays puzzles 0 and 1 of Level88 from tables, and checks the element lists that the level's base
 * class declares. The holding moves follow the lamp's state as it changes, while the taps and
 * drags run a fixed script.
 */
#include "LevelBase88.h"
#include "engine/core/Time.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

/// Holds the button through the lamp's phases: while it is lit, or while it is dark, until `seconds` have passed.
Moves holdWhen(bool lit, float seconds) {
    return [=](Player& p) {
        const auto isLit = [] { return LevelBase88::p98Led0->current > 0; };
        const float end = Time::now() + seconds;
        while (Time::now() < end) {
            // Both waits also end at the time limit, so a phase that does not come again cannot
            // keep them waiting past it.
            p.waitUntil("the phase", [&] { return isLit() == lit || Time::now() >= end; });
            if (Time::now() >= end) return;
            p.holdUntil("p100PnH2Button0", [&] { return isLit() != lit || Time::now() >= end; });
        }
    };
}

// A straight hold of 12 s must leave nothing, although 10 s of holding in the lit phases alone
// fill one gauge of two.
TEST(LitHold, AGaugeFillsOnlyWhileTheLampIsLit) {
    checkMoves("Level88", 0,
               {{"held through the dark as well", [](Player& p) { p.hold("p100PnH2Button0", 12); }, 0},
                {"held only in the dark", holdWhen(false, 10), 0},
                {"held while lit, long enough for one gauge", holdWhen(true, 10), 0.5f},
                {"held while lit until both are full", holdWhen(true, 25), 1}});
}

Moves presses(std::vector<int> buttons) {
    return [=](Player& p) {
        for (const int button : buttons) {
            p.tap(Part("p77_Button", button));
            p.wait(0.3f);
        }
    };
}

Moves drag(int plate, int point) {
    return [=](Player& p) { p.dragThrough(Part("p77_BigPlate", plate), {Part("p77_PlateLoc", point)}); };
}

TEST(LinkedPlates, PlatesOffTheHubShowProgressButOnlyTheCodeSolves) {
    // Each plate off the hub and each right press adds 0.1, so four of both make 0.8. A wrong
    // press wipes the presses but not the plates, which leaves 0.5 with all five out. Point 4 is
    // the hub.
    checkMoves(
        "Level88", 1,
        {{"the code", presses({2, 3, 1, 0, 3}), 1},
         {"its first button twice", presses({2, 2, 3, 1, 0, 3}), 0},
         {"one plate out to an arm", drag(0, 0), 0.1f},
         {"out and back to the hub", inTurn({drag(1, 1), drag(1, 4)}), 0},
         {"four plates out and four presses",
          inTurn({drag(0, 0), drag(1, 1), drag(2, 2), drag(3, 3), presses({2, 3, 1, 0})}), 0.8f},
         {"every plate out, and a wrong last press",
          inTurn({drag(0, 0), drag(1, 1), drag(2, 2), drag(3, 3), drag(4, 0), presses({2, 3, 1, 0, 2})}), 0.5f}});
}

TEST(LevelBase88, ListsItsFamiliesApartFromTheLoneCutters) {
    Playthrough game({"Level88"});
    // The count covers the whole element table, so adding or dropping an element of Level88
    // changes it.
    ASSERT_EQ(LevelBase::elements.size(), 130);
    EXPECT_EQ(LevelBase88::p100CutterList, (ElementList{LevelBase88::p100Cutter0, LevelBase88::p100Cutter1}));
    EXPECT_EQ(LevelBase88::pList, (ElementList{LevelBase88::p77}));
    EXPECT_EQ(LevelBase88::FrameLightList,
              (ElementList{LevelBase88::FrameLight0, LevelBase88::FrameLight1, LevelBase88::FrameLight2}));
}

}  // namespace
}  // namespace hx

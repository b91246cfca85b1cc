#include <gtest/gtest.h>

#include "CageTest.h"

#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "levels/cage/level12/Level12.h"
#include "playtest/Solution.h"

namespace hx {
namespace {

using DoorState = Level12::DoorState;

struct Rules : CageLevel<Level12, LevelBase12> {
    static const Level12& level() { return *CageLevel::level; }
};

class TwelfthCage : public CageTest<LevelBase12> {
protected:
    TwelfthCage() : CageTest("Level12") {}

    /// Sets a pair's two sliders, as the finger leaves them at their stops.
    void setSliders(int pair, int first, int second) {
        toiletSlider_List[pair * 2]->current = static_cast<float>(first);
        toiletSlider_List[pair * 2 + 1]->current = static_cast<float>(second);
        player->wait(0.5f);
    }

    /// Lets a door rest shut, as the finger leaves it there.
    void shut(int door) {
        toiletDoor_List[door]->current = 0;
        player->wait(0.5f);
    }

    static bool ajar(int door) { return isAtHotspot(toiletDoor_List[door], 1); }

    void press(int pattern) {
        const std::string_view marks = patterns[pattern];
        for (size_t k = 0; k < marks.size(); ++k) {
            if (marks[k] == '1') player->tap(buttons_List[k]);
        }
        player->wait(1);
    }
};

// A pair's door springs ajar only at its own setting: both sliders at one end open neither.
TEST_F(TwelfthCage, EachDoorSpringsAtItsOwnSliderSetting) {
    player->zoomTo("boxToiletZoom");
    struct Case {
        int first, second, opens;
    };
    for (int pair = 0; pair < 2; ++pair) {
        for (const Case& each : {Case{0, 0, -1}, Case{1, 1, -1}, Case{0, 1, 0}, Case{1, 0, 1}}) {
            setSliders(pair, each.first, each.second);
            for (int side = 0; side < 2; ++side) {
                const int door = pair * 2 + side;
                EXPECT_EQ(ajar(door), each.opens == side) << "door " << door + 1 << " at " << each.first << each.second;
                if (ajar(door)) shut(door);
            }
        }
    }
    for (int door = 0; door < 2; ++door) EXPECT_FALSE(ajar(door + 2)) << "the other pair's doors stay shut";
}

// While either door of a pair stands open its sliders stand still. A door shut by the player stays shut while its
// setting stands, and springs again once the sliders have left it and come back.
TEST_F(TwelfthCage, ASprungDoorHoldsItsSlidersAndSpringsAgainAfterThem) {
    player->zoomTo("boxToiletZoom");
    player->slide("toiletSlider_2", 1);
    player->wait(1);
    ASSERT_TRUE(ajar(0));
    EXPECT_EQ(Rules::level().doorState(0), DoorState::Open);
    EXPECT_THROW(player->slide("toiletSlider_1", 1), PlayFailure);
    player->release();
    EXPECT_TRUE(isAtStart(toiletSlider_1)) << "a door ajar holds its pair's sliders";

    shut(0);
    player->wait(1);
    EXPECT_TRUE(isAtStart(toiletDoor_1)) << "shut by the player, it stays shut";
    EXPECT_EQ(Rules::level().doorState(0), DoorState::ClosedByPlayer);
    player->slide("toiletSlider_2", 0);
    player->wait(1);
    EXPECT_EQ(Rules::level().doorState(0), DoorState::Closed);
    player->slide("toiletSlider_2", 1);
    player->wait(1);
    EXPECT_TRUE(ajar(0)) << "back at its setting, it springs again";
}

// Whichever pair of dials is finished last, the arrival of its lock shuts the doors and turns the box round; a dial
// behind a shut door does not turn.
TEST_F(TwelfthCage, TheLastLockToArriveTurnsTheToiletBox) {
    for (const bool firstPairLast : {true, false}) {
        load();
        player->zoomTo("boxToiletZoom");
        const std::array<int, 4> order = firstPairLast ? std::array{2, 3, 0, 1} : std::array{0, 1, 2, 3};
        for (const int dial : order) {
            toiletRotator_List[dial]->current = static_cast<float>(dialCode[dial]) / 8;
            player->wait(dial % 2 ? 1.5f : 0.2f);
            if (dial == order[1]) {
                EXPECT_FALSE(boxToilet->animating) << "one pair frees only its own locks";
            }
        }
        Element* last = firstPairLast ? lock1 : lock3;
        EXPECT_TRUE(isAtEnd(last));
        player->waitUntil(
            "the box to turn", [&] { return isAtEnd(boxToilet); }, 5);
        EXPECT_FALSE(toiletRotator_1->usable || toiletRotator_4->usable);
    }
}

TEST_F(TwelfthCage, ADialBehindAShutDoorDoesNotTurn) {
    player->zoomTo("boxToiletZoom");
    EXPECT_THROW(player->turnTo("toiletRotator_1", 0.25f), PlayFailure) << "the door covers it";
    player->release();
    player->slide("toiletSlider_2", 1);
    player->wait(1);
    toiletDoor_1->current = 0.2f;
    player->wait(0.2f);
    EXPECT_THROW(player->turnTo("toiletRotator_1", 0.25f), PlayFailure) << "not open far enough";
    player->release();
    EXPECT_NEAR(toiletRotator_1->current, 0, 0.01f);
}

// The patterns go one, two, three, each with its sign in the window; a pattern entered out of turn is left standing,
// the Reveal spell is not needed for them, and its rank stays open when it was never cast.
TEST_F(TwelfthCage, ThePatternsGoInTurnWithoutTheSpell) {
    playUpTo(3);
    player->zoomTo("mainBoxZoom");
    press(1);
    EXPECT_TRUE(isAtStart(rotatingHint)) << "the second pattern before the first";
    EXPECT_TRUE(isAtEnd(buttons_1));
    press(1);
    press(0);
    player->waitUntil(
        "the disc to turn", [&] { return isAtEnd(rotatingHint); }, 4);
    EXPECT_TRUE(std::ranges::all_of(buttons_List, [](const Element* b) { return isAtStart(b); }));
    press(2);
    EXPECT_TRUE(isAtEnd(rotatingHint)) << "the third pattern waits for the second";
    press(2);
    press(1);
    player->waitUntil(
        "the disc to turn back", [&] { return isAtStart(rotatingHint) && !rotatingHint->animating; }, 4);
    EXPECT_TRUE(rotatingHint2->visible);
    press(2);
    player->waitUntil(
        "the main box to turn", [&] { return isAtEnd(mainBox); }, 4);
    EXPECT_EQ(Game::currentPuzzle, 3) << "the spell box's rank stays open";
    EXPECT_TRUE(castRevealZoom->usable);
    player->take("Key");
    EXPECT_TRUE(hasItem(itemKey));
}

TEST_F(TwelfthCage, TheHiddenGemsWaitForTheirDoors) {
    EXPECT_TRUE(gem1->usable);
    player->zoomTo("gem2Zoom");
    player->roll("gem2Door", 0.4f, {0, -1});
    player->wait(1);
    EXPECT_FALSE(gem2->usable) << "short of half way";
    player->roll("gem2Door", 0.7f, {0, -1});
    player->watch("gem2Door");
    EXPECT_TRUE(gem2->usable);

    player->zoomTo("gem3Zoom");
    player->slide("gem3Slider", 0.5f);
    player->wait(1);
    EXPECT_FALSE(gem3->usable);
    EXPECT_NEAR(gem3Door->current, gem3Slider->current, 0.001f);
    player->slide("gem3Slider", 0.7f);
    player->watch("gem3Slider");
    EXPECT_TRUE(gem3->usable);
    EXPECT_TRUE(isAtEnd(gem3Door));
}

// The picture of the dials is drawn on an object of its own, which a solution still finds once the paper, the first
// item of the binding, has gone into the inventory.
TEST_F(TwelfthCage, ThePictureAmongTheBarsIsSeenWithThePaperInHand) {
    playUpTo(1);
    ASSERT_TRUE(hasItem(itemPaper));
    player->zoomTo("hint1Zoom");
    play::Player solver(*player);
    EXPECT_EQ(solver.drawn("dialBoard", "stop").size(), 4u);
}

TEST_F(TwelfthCage, KeepsGemsAndNoteAndLeavesTheCampaignAlone) {
    playTwiceOnOneSave({}, [] { EXPECT_EQ(std::ranges::count(PlayerSave::current->gemsCollected, 1), 3); });
}

}  // namespace
}  // namespace hx

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CageTest.h"

#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "levels/cage/level23/Level23.h"
#include "playtest/Allocations.h"
#include "playtest/Solution.h"

namespace hx {
namespace {

struct Rules : CageLevel<Level23, LevelBase23> {
    static const Level23& level() { return *CageLevel::level; }
};

class TwentyThirdCage : public CageTest<LevelBase23> {
protected:
    TwentyThirdCage() : CageTest("Level23") {}

    /// Pulls the lamps' lever and waits until the panel of buttons has come out.
    void lightTheLamps() {
        player->zoomTo("torch2DownZoom");
        player->slide("leverHintCircles", 1);
        player->waitUntil(
            "the buttons come out", [] { return isAtEnd(rotateButtons); }, 30);
    }

    void pressSmall(int number) {
        player->tap(fmt::format("buttonsSmall_{}", number));
        player->wait(0.5f);
    }

    static int shownOf(const ElementList& glyphs) {
        return static_cast<int>(std::ranges::count_if(glyphs, [](const Element* glyph) { return glyph->visible; }));
    }
};

TEST_F(TwentyThirdCage, BindsItsSceneInOrder) {
    player->waitUntilFree();
    EXPECT_EQ(elementCount, 441);
    EXPECT_EQ(elements.front().get(), cageBlack.get());
    EXPECT_EQ(elements.back().get(), topMask.get());
    EXPECT_EQ(itemRound->itemId, 0);
    EXPECT_EQ(itemKey->itemId, 1);
    EXPECT_EQ(itemWand->itemId, 2);
    EXPECT_EQ(memory_List.front().get(), memory_01.get());
    EXPECT_EQ(endWheel_List[2].get(), endWheel_3.get());
    EXPECT_EQ(noteDoor1->localName, "noteDoor1#collisionConvex.001");
    EXPECT_EQ(holdersBackList.size(), 4u);
    EXPECT_EQ(hintGemList.size(), 1u);
    EXPECT_EQ(Game::currentPuzzle, 0);
}

// The plates show a whole group of numbers only where their sliders rest on stops 0, 3 and 6, and a band of about
// sixteen letters wherever they rest; each blank shows exactly where its glyph does not.
TEST_F(TwentyThirdCage, ThePlatesShowWhatLiesInTheirWindows) {
    player->waitUntilFree();
    struct Case {
        int stop;
        int numbers;
    };
    for (const Case& c : {Case{0, 6}, Case{1, 0}, Case{2, 0}, Case{3, 6}, Case{4, 0}, Case{5, 0}, Case{6, 6}}) {
        for (Element* slider : {sliderBack1.get(), sliderBack2.get()}) slider->current = static_cast<float>(c.stop) / 6;
        player->wait(0.1f);
        SCOPED_TRACE(c.stop);
        EXPECT_EQ(shownOf(numb1Unhide_List), c.numbers);
        EXPECT_EQ(shownOf(numbers2Unhide_List), c.numbers);
        EXPECT_NEAR(shownOf(letters1Unhide_List), 16, 1);
        EXPECT_NEAR(shownOf(letters2Unhide_List), 16, 1);
        for (size_t k = 0; k < letters1Unhide_List.size(); ++k)
            EXPECT_NE(letters1Unhide_List[k]->visible, lettersEmp1Unhide_List[k]->visible);
        for (size_t k = 0; k < numbers2Unhide_List.size(); ++k)
            EXPECT_NE(numbers2Unhide_List[k]->visible, numbersEmp2Unhide_List[k]->visible);
    }
    // The lower plate runs the other way: its first group shows with its slider at the end.
    EXPECT_TRUE(numbers2Unhide_01->visible);
    EXPECT_FALSE(numb1Unhide_01->visible);
}

// A press out of the lamps' order sends the buttons, the panel and the lever back, and the order counts from its first
// button again.
TEST_F(TwentyThirdCage, AWrongButtonSendsTheLampsBackToTheLever) {
    lightTheLamps();
    pressSmall(5);
    pressSmall(3);
    EXPECT_EQ(Rules::level().correctPresses(), 2);
    pressSmall(1);
    player->waitUntil("everything goes back", [] { return isAtStart(rotateButtons) && isAtStart(leverHintCircles); });
    EXPECT_EQ(Rules::level().correctPresses(), 0);
    EXPECT_TRUE(leverHintCircles->usable);
    for (const Element* button : buttonsSmall_List) EXPECT_TRUE(isAtStart(button));

    lightTheLamps();
    for (int number : {5, 3, 2, 4, 1}) pressSmall(number);
    EXPECT_TRUE(isAtStart(torch2));
    pressSmall(6);
    player->waitUntil("the right torch rises", [] { return isAtEnd(torch2); });
}

// A button's red glow shows while it stands in, on the face it was pressed at, and goes when it is let out or when the
// roller turns to a face that keeps it out.
TEST_F(TwentyThirdCage, OnlyAPressedButtonGlows) {
    player->zoomTo("likoviZoom");
    const auto shown = [] {
        return std::vector<bool>{buttonsGlowLikovi_1->visible, buttonsGlowLikovi_2->visible,
                                 buttonsGlowLikovi_3->visible};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    player->tap("buttonsLikovi_2");
    player->waitUntilStill("buttonsLikovi_2");
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    player->roll("rotatorLikovi", 1.0f / 6, {1, 0});
    player->waitUntilStill("buttonsLikovi_2");
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    player->roll("rotatorLikovi", 0, {-1, 0});
    player->waitUntilStill("buttonsLikovi_2");
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    player->tap("buttonsLikovi_2");
    player->waitUntilStill("buttonsLikovi_2");
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

// One torch lit and swung down makes the board smoulder, and only both burn it away and free the wheels; a torch lit
// before it has risen waits for its rise.
TEST_F(TwentyThirdCage, OneTorchOnlySmouldersTheBoard) {
    playUpTo(1);
    player->waitUntil(
        "the right torch reaches the board", [] { return Level23::torchesAtKeyBox() == 1; }, 30);
    player->wait(3);
    EXPECT_GE(burnKey->current, 0.11f - 1e-3f);
    EXPECT_LE(burnKey->current, 0.19f + 1e-3f);
    for (const Element* wheel : endWheel_List) EXPECT_FALSE(wheel->usable);

    player->zoomTo("torch1Zoom");
    player->castSpell("torch1Cast", GestureType::Fire);
    EXPECT_FALSE(hintt1->visible);
    EXPECT_TRUE(isClip(torch1, 0) && isAtStart(torch1)) << "lit before it rose, it stays down";
    torch1->current = 1;
    player->waitUntil(
        "both torches burn at the board", [] { return Level23::torchesAtKeyBox() == 2; }, 30);
    player->waitUntil(
        "the board burns away", [] { return isAtEnd(burnKey); }, 30);
    player->wait(0.5f);
    for (const Element* wheel : endWheel_List) EXPECT_TRUE(wheel->usable);
}

// The code counts only while every wheel rests on its stop: rolled through it, the last wheel opens nothing until it
// is let go there.
TEST_F(TwentyThirdCage, TheWheelsOpenOnlyResting) {
    playUpTo(4);
    player->zoomTo("keyBoxZoom");
    player->waitUntil(
        "the board burns away", [] { return isAtEnd(burnKey); }, 30);
    player->wait(0.5f);
    for (const auto& [wheel, stop] : {std::pair{endWheel_1.get(), 3}, std::pair{endWheel_2.get(), 1},
                                      std::pair{endWheel_3.get(), 0}, std::pair{endWheel_4.get(), 2}})
        wheel->current = static_cast<float>(stop) / 6;
    player->roll("endWheel_4", 4.0f / 6, {1, 0});
    player->wait(0.5f);
    EXPECT_TRUE(isAtStart(keyDoor_1)) << "the code passed under the finger";
    EXPECT_FALSE(Key->usable);
    player->roll("endWheel_4", 3.0f / 6, {1, 0});
    player->waitUntil("the doors open", [] { return isAtEnd(keyDoor_1, 0.5f); });
    player->wait(0.1f);
    EXPECT_TRUE(Key->usable);
    EXPECT_TRUE(Rules::level().keyReady());
}

// The round piece laid anywhere but on the hint box stays in the inventory.
TEST_F(TwentyThirdCage, TheRoundPieceGoesOnlyOnTheHintBox) {
    playUpTo(3);
    EXPECT_TRUE(hasItem(itemRound));
    player->zoomTo("gem1Zoom");
    player->useItem("itemRound", "gem1");
    player->wait(0.5f);
    EXPECT_TRUE(hasItem(itemRound));
    EXPECT_FALSE(roundPlaced_1->visible);
}

// Its plates, buttons and torches are judged on every event, yet a cage left alone allocates nothing.
TEST_F(TwentyThirdCage, AnIdleStepAllocatesNothing) {
    player->waitUntilFree();
    player->wait(2);
    const auto before = allocationCount();
    player->wait(2);
    EXPECT_EQ(allocationCount(), before);
}

TEST_F(TwentyThirdCage, KeepsGemsAndNoteAndLeavesTheCampaignAlone) {
    playTwiceOnOneSave({}, [] { EXPECT_EQ(std::ranges::count(PlayerSave::current->gemsCollected, 1), 3); });
}

}  // namespace
}  // namespace hx

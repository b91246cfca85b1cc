#include <gtest/gtest.h>

#include <functional>

#include "CageTest.h"

#include "LevelBase17.h"
#include "LevelBase17Parts.h"
#include "levels/cage/level17/Level17.h"

namespace hx {
namespace {

class SeventeenthCage : public CageTest<LevelBase17> {
protected:
    SeventeenthCage() : CageTest("Level17") {}

    /// Pushes the buttons of a pattern in, one after another, without waiting for them.
    void push(std::string_view pattern) {
        for (size_t k = 0; k < pattern.size(); ++k) {
            if (pattern[k] == '1') player->tapQuickly(LevelBase17Parts::buttonsWeight2_List[k]);
        }
    }
};

TEST_F(SeventeenthCage, BindsItsSceneInOrder) {
    player->waitUntilFree();
    EXPECT_EQ(elementCount, 303);
    EXPECT_EQ(elements.front().get(), itemShower.get());
    EXPECT_EQ(elements.back().get(), hiddenBase.get());
    EXPECT_EQ(itemW1_1->itemId, 10) << "the weights take the item ids of their inventory places";
    EXPECT_EQ(glowersRot_List[4].get(), glowersRot_5.get());
    EXPECT_EQ(platesRotatorClick_List[8].get(), platesRotatorClick_9.get());
    EXPECT_EQ(nPart_List.size(), 8u);
    EXPECT_EQ(empSlider_List[3].get(), empSlider_4.get());
}

// The slider goes out along the arm of the stop where the shower rests, from the middle or back from that arm's end,
// and along none while the shower turns or the slider lies nearest another end.
TEST_F(SeventeenthCage, TheSliderTakesOnlyTheArmOfTheShowersStop) {
    constexpr int middle = -1;
    const struct {
        const char* what;
        int stop, nearest, arm;
    } cases[] = {
        {"from the middle at stop 0", 0, middle, 0},    {"from the middle at stop 3", 3, middle, 3},
        {"back from the end of its own arm", 2, 2, 2},  {"not from the end of another arm", 1, 2, -1},
        {"not while the shower turns", -1, middle, -1}, {"nor while it turns with the slider out", -1, 0, -1},
    };
    for (const auto& each : cases) EXPECT_EQ(Level17::armOf(each.stop, each.nearest), each.arm) << each.what;
}

// The combination opens the key's door before any other puzzle is done, and the key can be taken at once.
TEST_F(SeventeenthCage, TheCombinationNeedsNoOtherPuzzle) {
    player->waitUntilFree();
    for (size_t k = 0; k < combinationRot_List.size(); ++k) setToHotspot(combinationRot_List[k], comboCode[k]);
    player->wait(2);
    EXPECT_TRUE(isAtEnd(keyDoor));
    EXPECT_FALSE(combinationRot_1->usable) << "the dials are spent";
    player->take("Key");
    EXPECT_TRUE(hasItem(itemKey));
    EXPECT_EQ(Game::currentPuzzle, 0) << "the hints still begin with the front weights";
}

// A pattern counts only once every button rests; the patterns may come in any order, each turning its own plate, and
// a recognised one sends every button out.
TEST_F(SeventeenthCage, ThePatternsComeInAnyOrderOnceTheButtonsRest) {
    playUpTo(3);
    player->zoomTo("weightsNumbersZoom");
    player->waitForCamera();
    push(buttonPatterns[2]);
    EXPECT_TRUE(isAtStart(hintsNumbers_3)) << "the last button is still on its way in";
    player->watch("hintsNumbers_3");
    EXPECT_TRUE(isAtStart(hintsNumbers_2));
    player->wait(1);
    for (Element* button : buttonsWeight2_List) EXPECT_TRUE(isAtStart(button)) << button->name;
    EXPECT_EQ(Game::currentPuzzle, 3) << "the chain still waits for the second pattern";
    push(buttonPatterns[2]);
    player->wait(1.5f);
    EXPECT_TRUE(isAtStart(hintsNumbers_2)) << "a plate that has turned takes its pattern no more";
    EXPECT_TRUE(isAtEnd(buttonsWeight2_1)) << "and leaves the buttons in";
}

// A wrong button turns the ring back, with the buttons spent, and a new turn calls the sequence up again; the first
// button pressed twice is wrong at the second press.
TEST_F(SeventeenthCage, AWrongButtonTurnsTheRingBack) {
    using Names = LevelBase17Parts;
    playUpTo(6);
    player->zoomTo("boxUnhiderZoom");
    player->waitForCamera();
    for (size_t place = 0; place < empSwappers_List.size(); ++place) {
        const Vec3 at = getPosition(empSwappers_List[place]);
        const auto onPlace = std::ranges::min_element(
            platesRotatorClick_List, {}, [&](const Ref<Element>& plate) { return distance(getPosition(plate), at); });
        const size_t plate = static_cast<size_t>(onPlace - platesRotatorClick_List.begin());
        if (plate == place) continue;
        player->swap(Names::platesRotatorClick_List[plate], Names::platesRotatorClick_List[place]);
        for (const auto& each : Names::platesRotatorClick_List) player->waitUntilStill(each);
    }
    player->waitUntil("the board", [] { return board->visible; });
    const auto turnRing = [&] {
        player->turnTo("rotator", 0.7f);
        player->waitUntil("the ring at its end", [] { return isAtEnd(rotator); });
    };
    const auto press = [&](int button) {
        player->tap(Names::buttonsGlow_List[button]);
        player->wait(1);
    };
    turnRing();
    press(dragonSequence[0]);
    EXPECT_TRUE(isAtEnd(rotator)) << "the first press is right";
    press(dragonSequence[0]);
    player->waitUntil("the ring back", [] { return isAtStart(rotator); });
    EXPECT_TRUE(rotator->usable);
    for (Element* button : buttonsGlow_List) EXPECT_FALSE(button->usable) << button->name;
    turnRing();
    for (const int button : dragonSequence) press(button);
    player->watch("empDragonRotator");
    EXPECT_TRUE(isAtEnd(empDragonRotator));
}

// The shower turns only while its slider sits in the middle, and lets it out only along the arm of its stop; the slider
// at an arm's end turns that number, and no other, into its letter.
TEST_F(SeventeenthCage, TheShowerTurnsOnlyWithItsSliderInTheMiddle) {
    playUpTo(7);
    player->zoomTo("boxUnhiderZoom");
    player->waitForCamera();
    player->useItem("itemShower", "placeRotatorShower");
    player->wait(1.5f);
    player->waitUntilStill("rotatorShower");
    EXPECT_EQ(rotatorShower->animationClip, 1) << "in, it turns in its own clip";
    EXPECT_TRUE(isAtHotspot(rotatorShower, 0));
    const auto fails = [&](const std::function<void()>& move) {
        try {
            move();
            return false;
        } catch (const PlayFailure&) {
            player->release();
            player->wait(1);
            return true;
        }
    };
    EXPECT_TRUE(fails([&] { player->lead("rotatorSlider", {"empSlider_1"}); })) << "the left arm is not open at stop 0";
    player->lead("rotatorSlider", {"empSlider_5"});
    player->wait(0.5f);
    for (size_t k = 0; k < nPart_List.size(); ++k) {
        EXPECT_TRUE(nPart_List[k]->visible && !threePart_List[k]->visible) << "3 has turned into N, part " << k + 1;
        EXPECT_TRUE(onePart_List[k]->visible && !oPart_List[k]->visible) << "1 is as it was, part " << k + 1;
    }
    fails([&] { player->turnBy("rotatorShower", 0.25f); });
    EXPECT_TRUE(isAtHotspot(rotatorShower, 0)) << "with the slider out the shower does not turn";
    player->lead("rotatorSlider", {"empSlider_4"});
    player->turnBy("rotatorShower", 0.25f);
    player->wait(1);
    EXPECT_TRUE(isAtHotspot(rotatorShower, 1));
    EXPECT_TRUE(threePart_1->visible) << "the slider back in the middle shows the number again";
}

TEST_F(SeventeenthCage, KeepsGemsAndNoteAndLeavesTheCampaignAlone) {
    playTwiceOnOneSave({}, {});
}

}  // namespace
}  // namespace hx

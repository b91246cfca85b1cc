#include <gtest/gtest.h>

#include "CageTest.h"

#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "levels/cage/level9/Level9.h"

namespace hx {
namespace {

class NinthCage : public CageTest<LevelBase9> {
protected:
    NinthCage() : CageTest("Level9") {}

    /// Rolls the drum to the stop at which the cup looks at its close-up's camera.
    void bringRound(std::string_view drum, const Element* cup) {
        const Element* camera = drum == "rot2Base" ? camRot2 : camRot3;
        int best = 0;
        float nearest = infinity;
        for (int stop = 0; stop < 4; ++stop) {
            player->roll(drum, stop / 4.0f, {1, 0});
            const float away = glm::distance(getPosition(cup), getPosition(camera));
            if (away < nearest) {
                nearest = away;
                best = stop;
            }
        }
        player->roll(drum, best / 4.0f, {1, 0});
    }

    void lay(int cube, std::string_view drum, const Element* cup) {
        bringRound(drum, cup);
        const std::string& name = cup->gameObject->name;
        player->useItem(fmt::format("itemCubeInv_{}", cube), name.substr(0, name.find('#')));
    }

    void takeBack(int cube, std::string_view drum, const Element* cup) {
        bringRound(drum, cup);
        player->take(fmt::format("cube{}", cube));
    }
};

TEST_F(NinthCage, StartsWithThePlatesOnTheFirstArrangementsStartAndTheFourthCubeHidden) {
    const auto at = [](const Element* plate, const Element* place) {
        return glm::distance(getPosition(plate), getPosition(place));
    };
    EXPECT_LT(at(swapperPlate_1, empSwapPlate_2), 0.001f);
    EXPECT_LT(at(swapperPlate_2, empSwapPlate_3), 0.001f);
    EXPECT_LT(at(swapperPlate_3, empSwapPlate_1), 0.001f);
    EXPECT_FALSE(cube4->visible);
    EXPECT_TRUE(cube3->visible);
    EXPECT_FALSE(cube3->usable);
}

// Once the rotor has freed the button, the button takes one press: the rotor that stays at its stop does not free it
// again while the door opens.
TEST_F(NinthCage, TheRotorFreesItsButtonOnce) {
    playUpTo(1);
    player->zoomTo("cube1Zoom");
    player->roll("rotatorCube1", 0.5f, {1, 0});
    player->waitUntil(
        "the button to be freed", [this] { return buttonCube1->usable; }, 3);
    EXPECT_FALSE(rotatorCube1->usable);
    player->tap("buttonCube1");
    player->watch("cube1Door");
    EXPECT_FALSE(buttonCube1->usable);
    EXPECT_TRUE(isAtHotspot(rotatorCube1, 2));
}

// The third cube, laid on a board while the small drum still holds its two cubes, does not turn the disc out again;
// the disc stays home, so that the tall drum's pattern is taken.
TEST_F(NinthCage, TheThirdCubeLaidBackDoesNotCallTheDiscAgain) {
    playUpTo(4);
    player->zoomTo("rot3Zoom");
    lay(3, "rot3Base", cubePlaceClick2_09);
    player->wait(2);
    EXPECT_TRUE(isAtHotspot(boxRotate2, 0)) << "the disc went out for the third cube again";

    player->zoomTo("rot2Zoom");
    takeBack(1, "rot2Base", cubePlaceClick1_1);
    takeBack(2, "rot2Base", cubePlaceClick1_7);
    player->zoomTo("rot3Zoom");
    lay(1, "rot3Base", cubePlaceClick2_10);
    lay(2, "rot3Base", cubePlaceClick2_07);
    player->waitUntil(
        "the fourth cube", [this] { return cube4->visible; }, 3);
    EXPECT_EQ(Game::currentPuzzle, 4);
    player->waitUntil(
        "the lever's slots to open", [this] { return !isAtStart(fourSlots); }, 3);
    EXPECT_EQ(Game::currentPuzzle, 5);
}

// The disc comes home once the third and the fourth cube are both off the boards; the pattern laid again on the tall
// drum, with the fourth cube in the first of the lever's slots, does not send the disc out for a fourth cube again.
TEST_F(NinthCage, TheFourthCubeComesOutOnce) {
    playUpTo(5);
    player->zoomTo("boxBackZoom");
    player->watch("fourSlots");
    player->take("cube4");
    EXPECT_TRUE(isAtHotspot(boxRotate2, 1)) << "the third cube still lies on the drum";
    const auto cup = std::ranges::find_if(cubePlaceClick2_List, [this](const Element* each) {
        const auto slot = std::ranges::find(cubePlaceClick2_List, each) - cubePlaceClick2_List.begin();
        return cube3->gameObject->parent() == empCubePlace2_List[slot]->gameObject.get();
    });
    ASSERT_NE(cup, cubePlaceClick2_List.end());
    player->zoomTo("rot3Zoom");
    takeBack(3, "rot3Base", *cup);
    player->waitUntil(
        "the disc to come home", [this] { return isAtHotspot(boxRotate2, 0); }, 5);
    lay(3, "rot3Base", *cup);

    player->zoomTo("boxBackZoom");
    player->useItem("itemCubeInv_4", "cubePlaceLever_1");
    player->wait(2);
    EXPECT_TRUE(isAtHotspot(boxRotate2, 0)) << "the disc went out again";
    EXPECT_FALSE(cubePlaceLever_1->usable);
    EXPECT_EQ(Game::currentPuzzle, 5);
}

TEST_F(NinthCage, KeepsGemsAndNoteAndLeavesTheCampaignAlone) {
    playTwiceOnOneSave({}, {});
}

}  // namespace
}  // namespace hx

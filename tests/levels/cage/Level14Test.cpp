#include <gtest/gtest.h>

#include "CageTest.h"

#include "engine/scene/SceneObject.h"
#include "levels/cage/level14/Level14.h"

namespace hx {
namespace {

class FourteenthCage : public CageTest<LevelBase14> {
protected:
    FourteenthCage() : CageTest("Level14") {}

    /// Drags the door by strokes across the screen until it stands at `value`, and lets go.
    void swing(const char* name, const Element* door, float value, Vec2 way) {
        player->grab(name);
        const Vec2 start = player->fingerPosition();
        constexpr float stride = 3;
        for (int step = 1; step <= 150 && door->current < value; ++step)
            player->fingerGlide(start + way * (step * stride), 0.02f);
        player->release();
    }

    void turnDial(int dial, int stop) { player->turnTo(fmt::format("rotator{}", dial), stop / 8.0f); }
};

// The dials are dead until both start sliders are down and let go; the box opens only with all three home and none
// held, and once: the dials turned away after it do not shut it.
TEST_F(FourteenthCage, TheRotorBoxWantsBothSlidersAndAllDialsHome) {
    player->zoomTo("RotatorsZoom");
    player->slide("startSlider1", 1);
    player->wait(1);
    EXPECT_TRUE(isAtStart(EmpRot));
    EXPECT_FALSE(rotator1->usable);
    player->slide("startSlider2", 1);
    player->watch("EmpRot");
    EXPECT_TRUE(rotator1->usable && rotator2->usable && rotator3->usable);
    EXPECT_FALSE(startSlider1->usable || startSlider2->usable);

    turnDial(1, 0);
    turnDial(2, 0);
    turnDial(3, 1);
    player->wait(1);
    EXPECT_TRUE(isAtStart(boxRotatorsPuzzle)) << "the third dial is a stop short of home";
    turnDial(3, 0);
    player->watch("boxRotatorsPuzzle");
    turnDial(2, 4);
    player->watch("rotatorDoorL");
    EXPECT_TRUE(isAtEnd(boxRotatorsPuzzle));
    EXPECT_TRUE(sliderPickup->usable);
}

// A symbols door let go within a fifth of its swing stays there; past it, it swings open. The sliders box goes into
// its seat only once both doors are open.
TEST_F(FourteenthCage, ASymbolsDoorSwingsOnOnlyPastAFifth) {
    playUpTo(1);
    player->zoomTo("symbolsZoom");
    swing("symbolsDoor1", symbolsDoor1, 0.12f, {-1, 0});
    player->wait(1);
    const float left = symbolsDoor1->current;
    EXPECT_GT(left, 0.05f);
    EXPECT_LE(left, 0.2f);
    EXPECT_TRUE(symbolsDoor1->usable);

    swing("symbolsDoor2", symbolsDoor2, 0.3f, {1, 0});
    player->watch("symbolsDoor2");
    EXPECT_TRUE(isAtEnd(symbolsDoor2));
    EXPECT_FALSE(placeSliderBox->usable);
    EXPECT_FLOAT_EQ(symbolsDoor1->current, left) << "the first door stays where it was let go";

    swing("symbolsDoor1", symbolsDoor1, 0.3f, {-1, 0});
    player->watch("symbolsDoor1");
    player->useItem("itemSliders", "placeSliderBox");
    player->watch("slidersBoxPlaced");
    EXPECT_FALSE(hasItem(itemSliders));
}

// Once the picture is whole, each piece still glides the last of its way, and sinks exactly onto its place.
TEST_F(FourteenthCage, EachPieceOfTheMendedPictureLandsOnItsPlace) {
    playUpTo(3);
    const std::array pieces{PuzzlePiece_2, PuzzlePiece_4, PuzzlePiece_5, PuzzlePiece_6, PuzzlePiece_8};
    const std::array places{Emp_2, Emp_4, Emp_5, Emp_6, Emp_8};
    for (size_t k = 0; k < pieces.size(); ++k) {
        const Vec3 away = pieces[k]->gameObject->position() - places[k]->gameObject->position();
        EXPECT_LT(glm::length(away), 1e-4f) << pieces[k]->localName;
    }
}

// Before Fire has thawed the fan, the crank does not go into its socket.
TEST_F(FourteenthCage, TheCrankWaitsForTheFire) {
    playUpTo(3);
    player->zoomTo("ventZoom");
    try {
        player->useItem("itemRotator", "placeRotator");
    } catch (const PlayFailure&) {
        // The socket takes no touch yet.
    }
    player->wait(1);
    EXPECT_TRUE(hasItem(itemRotator));
    EXPECT_FALSE(rotatorPlaced->visible);
}

// The fan turns forward by as much whichever way the crank turns; the hatch rises only while the crank keeps moving
// and falls shut when it is let go.
TEST_F(FourteenthCage, TheCrankSpinsTheFanEitherWayAndHoldsTheHatchUp) {
    playUpTo(4);
    player->zoomTo("ventZoom");
    player->grab("rotatorPlaced");
    float fan = Vent->current;
    player->circle("rotatorPlaced", 2.3f, 2.3f);
    const float hatchTurningOn = keyBoxDoor->current;
    EXPECT_GT(hatchTurningOn, 0.3f);
    const float forward = std::fmod(Vent->current - fan + 1, 1.0f);
    fan = Vent->current;
    player->circle("rotatorPlaced", -2.3f, 2.3f);
    const float back = std::fmod(Vent->current - fan + 1, 1.0f);
    EXPECT_GT(keyBoxDoor->current, hatchTurningOn);
    player->wait(0.5f);
    const float held = keyBoxDoor->current;
    player->wait(0.5f);
    EXPECT_FLOAT_EQ(keyBoxDoor->current, held) << "a crank held still lifts nothing";
    player->release();
    EXPECT_NEAR(forward, back, 0.05f) << "turns back spin the fan as turns on";
    player->wait(1.5f);
    EXPECT_TRUE(isAtStart(keyBoxDoor));
}

// The second wheel is right from the start; the other three alone let the drawer out, with no crank ever turned.
TEST_F(FourteenthCage, TheWheelsAloneFreeTheKey) {
    player->zoomTo("ventZoom");
    for (const auto& [wheel, stop] : {std::pair{1, 0}, {3, 5}, {4, 2}}) {
        player->roll(fmt::format("wheelsMain_{}", wheel), stop / 6.0f, {1, 0});
        if (wheel < 4) {
            EXPECT_TRUE(isAtStart(ventBoxBot)) << "after wheel " << wheel;
        }
    }
    player->watch("ventBoxBot");
    EXPECT_TRUE(key->usable);
    player->take("key");
    EXPECT_TRUE(hasItem(itemKey));
    EXPECT_EQ(Game::currentPuzzle, 0) << "the chain of the hints still starts at the rotor box";
}

TEST_F(FourteenthCage, KeepsGemsAndNoteAndLeavesTheCampaignAlone) {
    playTwiceOnOneSave({}, {});
}

}  // namespace
}  // namespace hx

/*
 * Plays the cube and knob puzzles of a cage level with a simulated player and checks what opens
 * its doors, what keeps them shut and what comes back to the player. The face table is checked
 * first without a running level, and the stops used in the later tests can be read from it: cube n
 * of the items is row n - 1. The tests of the cube stand first play the level up to the puzzle
 * they need, then set cubes on slots, roll their drums and watch the doors.
 */
#include <gtest/gtest.h>

#include "CageTest.h"

#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "levels/cage/level8/Level8.h"
#include "playtest/Solutions.h"
#include "support/ScratchFolder.h"

namespace hx {
namespace {

class EighthCage : public CageTest<LevelBase8> {
protected:
    EighthCage() : CageTest("Level8") {}

    // A stop above 0 is rolled to as a quarter turn per stop, so stop 3 is 0.75. Stop 0 sends no
    // roll at all and so relies on the drum still standing at its start.
    void place(int cube, int slot, int stop) {
        player->useItem(fmt::format("itemCube{}", cube), fmt::format("boxes3Slot_{}", slot));
        if (stop > 0) player->roll(fmt::format("boxes3Rot_{}", slot), stop / 4.0f, {1, 0});
    }
};

using Face = Level8::CubeFace;

TEST(EighthCageCubes, ShowTheirFacesRoundTheFourStops) {
    const std::array<std::array<Face, 4>, 3> faces{{{Face::Lines, Face::Empty, Face::Lines, Face::Full},
                                                    {Face::Lines, Face::Full, Face::Lines, Face::Half},
                                                    {Face::Lines, Face::Empty, Face::Lines, Face::Half}}};
    for (int cube = 0; cube < 3; ++cube) {
        for (int stop = 0; stop < 4; ++stop) {
            EXPECT_EQ(Level8::faceOf(cube, stop), faces[cube][stop]) << "cube " << cube << " stop " << stop;
            // Four stops make a full turn, so stop 5 must show the same face as stop 1.
            EXPECT_EQ(Level8::faceOf(cube, stop + 4), faces[cube][stop]) << "round the circle";
        }
    }
}

// The third box and the key's door ask for the faces that their doors show, which only the three cubes together can
// give; the cubes come back from the stand as soon as the third box is a quarter open, not at three quarters.
TEST_F(EighthCage, TheCubesComeBackWhenTheThirdBoxIsAQuarterOpen) {
    playUpTo(3);
    player->zoomTo("place3Zoom");
    place(2, 4, 0);
    place(1, 5, 2);
    player->wait(1.5f);
    EXPECT_TRUE(isAtStart(box3Door)) << "cube 1 shows Lines at stop 2, not Full";
    // Stop 3 is row 0, column 3 of the face table, which is Full; cube 2 in slot 4 already shows
    // Lines at stop 0.
    player->roll("boxes3Rot_5", 0.75f, {1, 0});
    player->waitUntil("the third box to open", [this] { return box3Door->current > 0; });
    player->waitUntil(
        "the cubes to come back", [this] { return hasItem(itemCube1) && hasItem(itemCube2); }, 3);
    // The door is still moving, so it must be read at once after the wait: the range from 0.25 to
    // 0.5 tells a return at a quarter from one at three quarters.
    EXPECT_LT(box3Door->current, 0.5f);
    EXPECT_GE(box3Door->current, 0.25f);
    EXPECT_FALSE(box1Pickup->visible || box2Pickup->visible);

    player->zoomTo("keyBoxZoom");
    player->take("box3Pickup");
    player->watch("box3Door");
    EXPECT_TRUE(isAtStart(box3Door)) << "the third box shuts for good";
    EXPECT_FALSE(box3Door->usable);
    EXPECT_EQ(Game::currentPuzzle, 4);
}

TEST_F(EighthCage, TheKeyDoorWantsAllThreeCubesAndOneSlotHoldsOneCube) {
    playUpTo(4);
    player->zoomTo("place3Zoom");
    // The three cubes will show Full (cube 1, stop 3), Half (cube 3, stop 3) and Lines (cube 2,
    // stop 0).
    place(1, 1, 3);
    player->useItem("itemCube2", "boxes3Slot_1");
    player->wait(1);
    EXPECT_TRUE(hasItem(itemCube2)) << "a slot that holds a cube takes no other";
    place(3, 2, 3);
    place(2, 3, 0);
    player->waitUntil(
        "the key door to open", [this] { return keyDoor->current > 0; }, 3);
    EXPECT_EQ(Game::currentPuzzle, 5);
}

TEST_F(EighthCage, TheCubeBoxWantsBothKnobsAtAMoonsPlaceAndTheSliderHome) {
    player->zoomTo("box1Zoom");
    player->castSpell("rotReveal_1", GestureType::Reveal);
    player->castSpell("rotReveal_2", GestureType::Reveal);
    player->wait(1.5f);
    player->turnTo("empRotBox1_1", 6 / 8.0f);
    player->turnTo("empRotBox1_2", 3 / 8.0f);
    player->slide("sliderBox1", 1);
    player->wait(1.5f);
    EXPECT_TRUE(isAtStart(doorBox1)) << "the second knob is at no moon's place";
    // The slider is already in and the first knob already right, so this turn alone supplies what
    // the door was waiting for.
    player->turnTo("empRotBox1_2", 6 / 8.0f);
    player->watch("doorBox1");
    // The first knob stands at the other allowed place, and so keeps its place and its moon hidden.
    EXPECT_TRUE(empRotBox1_1->visible);
    EXPECT_FALSE(moon1->visible);
    EXPECT_FALSE(empRotBox1_2->visible);
    EXPECT_TRUE(moon2->visible);
    // A dead knob may make the turn throw; the finger is then lifted so that it does not stay
    // down. Whether it throws or not, the stop read below decides.
    try {
        player->turnTo("empRotBox1_1", 2 / 8.0f);
    } catch (const PlayFailure&) {
        player->release();
    }
    player->wait(1);
    EXPECT_TRUE(isAtHotspot(empRotBox1_1, 6)) << "once the door has left, the knobs are dead";
}

// Whichever box a cube comes from, it sits centred on the drum of the slot that it is set on, and stays there as the
// drum is rolled.
TEST_F(EighthCage, EachCubeSitsOnItsDrum) {
    playUpTo(3);
    player->zoomTo("place3Zoom");
    place(2, 5, 0);
    place(1, 4, 0);
    // The middle is taken from the joined world bounds of the meshes under the piece, not from its
    // pivot, so a piece whose pivot lies off its middle is still measured by what is seen.
    const auto centre = [](const Element* piece) {
        Bounds all;
        piece->gameObject->visit([&](SceneObject& object) {
            if (const auto* mesh = object.get<MeshRenderer>()) {
                const Bounds some = mesh->worldBounds();
                all.include(some.min);
                all.include(some.max);
            }
        });
        return all.center();
    };
    const auto check = [&](const Element* piece, const Element* anchor, std::string_view when) {
        const Vec3 away = centre(piece) - anchor->gameObject->position();
        EXPECT_LT(glm::length(away), 0.01f) << when << ": " << away.x << " " << away.y << " " << away.z;
    };
    check(box2Pickup, empBoxes3_5, "cube 2 as set");
    check(box1Pickup, empBoxes3_4, "cube 1 as set");
    player->roll("boxes3Rot_5", 0.25f, {1, 0});
    player->wait(1);
    check(box2Pickup, empBoxes3_5, "cube 2 rolled");
}

TEST_F(EighthCage, KeepsGemsAndNoteAndLeavesTheCampaignAlone) {
    playTwiceOnOneSave({}, {});
}

}  // namespace
}  // namespace hx

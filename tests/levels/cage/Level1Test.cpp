/*
 * Plays the first cage with a simulated finger and checks what the player would see and what the
 * save keeps. Tests that start further in first let playUpTo solve the earlier puzzles, then zoom
 * to the part in question and work it by name. Moves that the level must refuse are expected to
 * throw PlayFailure, after which the finger is released before the next move. Parts need time to
 * settle, so checks on their position mostly follow a wait or a watch.
 */
#include <gtest/gtest.h>

#include "CageTest.h"

#include "LevelBase1.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "game/FadeScreen.h"
#include "game/Game.h"
#include "playtest/Sight.h"
#include "playtest/Solutions.h"
#include "support/ScratchFolder.h"

namespace hx {
namespace {

class FirstCage : public CageTest<LevelBase1> {
protected:
    FirstCage() : CageTest("Level1") {}
};

TEST_F(FirstCage, KeepsGemsAndNoteInItsOwnSlotAndLeavesTheCampaignAlone) {
    // Declared outside the callbacks because one fills it and another reads it: the last callback
    // installs the observer that copies the text, and the first compares it with the dictionary.
    std::string note;
    // The solution waits for the notice of the new spell, which the finished box in slot 0 must not hold back.
    playTwiceOnOneSave(
        [&] {
            EXPECT_EQ(note, Localization::lookupInDictionary("secretNoteStory1"));
            EXPECT_EQ(Game::currentSelectedLevel, -1);
        },
        [this] {
            const PlayerSave& save = *PlayerSave::current;
            EXPECT_EQ(std::ranges::count(save.gemsCollected, 1), 3);
            EXPECT_TRUE(save.gemsCollected[0] && save.notesCollected[0] && save.secretNotesCollected[0]);
            // The finished box must come back from the save with its gems in place and its note
            // door open.
            for (const Element* placed : {gem1Placed, gem2Placed, gem3Placed})
                EXPECT_TRUE(placed->visible && isAtEnd(placed));
            EXPECT_TRUE(isAtEnd(noteDoor1));
        },
        [&] {
            // The text is copied at the moment the note is sighted, while the label still holds
            // it.
            player->observer.onSight = [&](std::string_view label) {
                if (label == "note") note = Game::instance->secretNoteText->text;
            };
        });
}

TEST_F(FirstCage, OpensWithItsOwnNumber) {
    player->wait(2);
    EXPECT_EQ(sight::findShown("levelStartTxt")->get<ui::Text>()->text, "1");
}

TEST_F(FirstCage, ShowsAWayBackFromAZoomOfItsOwn) {
    player->zoomTo("jigsawZoom");
    player->swap("jig1", "jig4");
    player->wait(1);
    player->swap("jig2", "jig3");
    player->wait(1);
    // The third swap of the jigsaw is made with quick taps, so that the player can leave the
    // close-up before the solved puzzle moves anything.
    player->tapQuickly("jig3");
    player->tapQuickly("jig4");
    player->press("UnzoomButton");
    ASSERT_FALSE(Game::cameraZoomed);

    player->watch("hidButton4");
    // The level has zoomed in by itself here, without a tap from the player, and the same button
    // must still lead back out.
    EXPECT_EQ(Game::getZoomCamera(), camBoxBot1.get());
    player->press("UnzoomButton");
    EXPECT_FALSE(Game::cameraZoomed);
}

TEST_F(FirstCage, TheWandDoesNothingToTheShutBox) {
    player->zoomTo("boxBot3Zoom");
    player->fingerDown(Game::instance->inventorySlots[0]->screenCenter());
    // Unless the finger has really picked up the wand, the refusals checked below would prove
    // nothing.
    ASSERT_EQ(selectedItem, itemWand);
    player->fingerGlide(sight::pixelOf(getPosition(castReveal)), 0.5f);
    player->release();
    EXPECT_TRUE(castReveal->usable);
    EXPECT_FALSE(wandElement);
    EXPECT_FALSE(sight::findShown("WandGhost"));
}

TEST_F(FirstCage, AGhostCarriesTheWandToTheDoorsUntilTheyAreOpen) {
    playUpTo(9);
    const ui::Rect* ghost = ui::Rect::of(sight::findShown("WandGhost"));
    // Waiting for the ghost within two pixels of the doors and then of the wand's slot shows that
    // it travels between them rather than standing at one end.
    for (const Vec2& end : {sight::pixelOf(getPosition(castReveal)), Game::instance->inventorySlots[0]->screenCenter()})
        player->waitUntil("the ghost", [&] { return distance(ghost->screenCenter(), end) < 2; });
    player->useItem("itemWand", "castReveal");
    EXPECT_FALSE(sight::findShown("WandGhost"));
    // Calling off the spell leaves the doors shut, so the ghost has to return; only the finished
    // spell removes it for good.
    player->press("CancelSpellButton");
    EXPECT_TRUE(sight::findShown("WandGhost"));
    player->wait(1);
    player->castSpell("castReveal", GestureType::Unlock);
    EXPECT_FALSE(sight::findShown("WandGhost"));
}

TEST_F(FirstCage, TheDoorIsWideAndTheBirdOutBeforeTheSceneIsHalfDark) {
    Solutions::play("Level1", *player);
    const ui::Image& dark = *Game::instance->fadeScreenRefrence->object().require<ui::Image>("background");
    const SceneObject& bird = *Cylinder->gameObject->require("Bird");
    // Read once before the door swings, so that the bird is measured against the same plane before
    // and after.
    const float doorway = getPosition(doorCage).z;
    EXPECT_LT(bird.position().z, doorway);
    player->waitUntil("the dusk", [&] { return dark.color.a > 1.0f / 3; });
    // The product is negative only when the lock and the camera lie on opposite sides of x = 0.
    EXPECT_LT(getPosition(keyHole).x * getPosition(camWholeCage).x, 0) << "the lock has swung past the hinge";
    EXPECT_GT(bird.position().z, doorway);
    EXPECT_TRUE(sight::isOnScreen(sight::pixelOf(bird.position())));
}

TEST_F(FirstCage, OnATableItIsPlayedWithoutCloseUpsAndTurnsOnItsBase) {
    // The mode is set in the save as part of loading, so the level starts in it.
    load({}, [] { PlayerSave::current->gameMode = GameMode::AR; });
    player->wait(5);
    Game::currentSetupState2 = SetupState::SetupDone;  // No device here can place a cage.
    player->wait(1);
    SceneObject& device = Game::instance->sceneCamera->object();
    const auto standAt = [&](const Element* camera) {
        // The device takes over the camera's rotation and stands 0.1 behind it, in place of a
        // zoom.
        device.setPosition(getPosition(camera) - camera->gameObject->forward() * 0.1f);
        device.setRotation(camera->gameObject->rotation());
        player->wait(0.2f);
    };
    standAt(camJigsaw);
    // The same three swaps that solve the jigsaw in a close-up.
    for (const auto& [first, second] : {std::pair{"jig1", "jig4"}, {"jig2", "jig3"}, {"jig3", "jig4"}}) {
        player->swap(first, second);
        player->wait(1);
    }
    EXPECT_EQ(Game::currentPuzzle, 1);

    standAt(camWholeCage);
    // A function rather than a value, because the rim's place on the screen must be projected anew
    // after the cage has turned.
    const auto rimPixel = [] { return sight::pixelOf(rotatorCage->gameObject->toWorld({0, 0.05f, 0.65f})); };
    const Vec2 rim = rimPixel();
    player->draw(std::vector{rim, rim + Vec2(150, 0)}, 1);
    // The finger moves 150 pixels to the right; a rim that began at x = 400 has to end beyond 450.
    EXPECT_GT(rimPixel().x, rim.x + 50) << "the rim goes the finger's way";
}

TEST_F(FirstCage, SendsLeversAndButtonsBackWhenOutOfOrder) {
    const auto allAtStart = [&](const ElementList& parts) {
        // Long enough for parts sent back to arrive. They must also be usable again, or the player
        // could not try once more.
        player->wait(1.5f);
        return std::ranges::all_of(parts, [](const Element* part) { return isAtStart(part) && part->usable; });
    };
    playUpTo(3);
    player->zoomTo("p2Zoom");
    player->slide("romanLevers_01", 1);
    // A first lever stays pulled on its own; it takes the second, out of turn, to send both back.
    EXPECT_FALSE(allAtStart(romanLevers_List));
    player->slide("romanLevers_02", 1);
    EXPECT_TRUE(allAtStart(romanLevers_List));

    // The pull order holds indices into the lever list, counted from 0.
    for (const int lever : romanLeverPullOrder) player->slide(romanLevers_List[lever], 1);
    player->watch("key1Door_01");
    player->useItem("itemKey3", "key1Place");
    EXPECT_TRUE(hasItem(itemKey3)) << "it is the wrong key";
    player->useItem("itemKey1", "key1Place");
    player->watch("empRmn_01");
    player->tapEach({"rmnButton_02", "rmnButton_03"});
    // Two buttons stay pressed, and the third sends them all back without advancing the puzzle.
    EXPECT_FALSE(allAtStart(rmnButton_List));
    player->tap("rmnButton_04");
    EXPECT_TRUE(allAtStart(rmnButton_List));
    EXPECT_EQ(Game::currentPuzzle, 4);
}

TEST_F(FirstCage, AGemBoltIsFreedByItsRotorAndThenHoldsIt) {
    const auto isHome = [](const Element* bolt, const Element* point) {
        return distance(getPosition(bolt), getPosition(point)) < 1e-3f;
    };
    player->zoomTo("gem3Zoom");
    // The bolt cannot be led to its end while its rotor is unturned. The finger is still down
    // after the failure, so it is released before the bolt's place is checked.
    EXPECT_THROW(player->lead("secretDoorGem3Slider1", {"Gem3LeverLeftEnd"}), PlayFailure) << "its rotor holds it";
    player->release();
    EXPECT_TRUE(isHome(secretDoorGem3Slider1, Gem3LeverLeftStart));

    player->turnTo("secretDoorGem3Roto1", 0);
    player->lead("secretDoorGem3Slider1", {"Gem3LeverLeftEnd"});
    EXPECT_THROW(player->turnTo("secretDoorGem3Roto1", 0.5f), PlayFailure) << "the bolt holds its rotor";
    player->release();
    player->wait(1);
    // The attempt to turn the rotor towards 0.5 must leave it resting at stop 0, where it was
    // before.
    EXPECT_EQ(getHotspot(secretDoorGem3Roto1), 0);
    // One bolt drawn is not enough: the door stays shut and the gem cannot be taken until the
    // second follows.
    EXPECT_TRUE(isAtStart(secretDoorGem3_1) && !gem3->usable) << "the other bolt is still home";

    player->turnTo("secretDoorGem3Roto2", 0);
    player->lead("secretDoorGem3Slider2", {"Gem3LeverRightEnd"});
    player->watch("secretDoorGem3_1");
    EXPECT_TRUE(gem3->usable);
}

TEST_F(FirstCage, SlidersPassNeitherEachOtherNorAGapInTheTrack) {
    playUpTo(6);
    EXPECT_THROW(player->lead("bb2_slider2", {"empSlid5"}), PlayFailure);
    player->release();
    // The quarter turn changes which points the track joins, so the next drag meets a gap instead
    // of another slider.
    player->turnTo("rotatorBox2", 0.25f);
    EXPECT_THROW(player->lead("bb2_slider1", {"empSlid2", "empSlid6"}), PlayFailure);
    player->release();
    // The drag got as far as its first point and failed on the way to the second, so the slider
    // rests at empSlid2.
    EXPECT_EQ(getClosestElement(bb2_slider1, empSlidList), empSlid2.get());
}

}  // namespace
}  // namespace hx

/*
 * Plays through the rules of a cage with a simulated finger: items, key, base, gems, notes, spells
 * and ingredients. Each test puts the calls a level would make into `rules`, then taps, drags and
 * waits, and checks the elements, the inventory and the saved record. Flights and fades need time,
 * so the waits between a gesture and its check matter. `start` begins a level at a given position,
 * which also decides where in the record its finds are kept.
 */
#include "engine/scene/MeshRenderer.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "framework/PlayerSave.h"
#include "framework/Rig.h"

namespace hx {
namespace {

using Cage = Rig;

TEST_F(Cage, AnItemIsTakenByATapAndPlacedByADrag) {
    int placed = 0;
    rules = [&] {
        checkTakeItem(chest, item0);
        placed += checkItemPlaced(item0, lock);
    };
    tap(chest);
    wait(2);
    EXPECT_EQ(inventory[0], item0);
    EXPECT_FALSE(chest->gameObject->activeSelf());
    EXPECT_EQ(Game::items2d[item0->itemId]->object().parent(), &Game::instance->inventorySlots[0]->object());

    // A drop on the wrong target leaves the item in the inventory; only the one on `lock` counts
    // as placed.
    drop(item0, dial);
    EXPECT_TRUE(hasItem(item0));
    drop(item0, lock);
    EXPECT_EQ(placed, 1);
    EXPECT_TRUE(isInventoryEmpty());
    wait(0.1f);
    EXPECT_FALSE(Game::items2d[item0->itemId]->object().activeSelf());
}

TEST_F(Cage, TheInventoryHoldsSixAndInTheTutorialFive) {
    for (const auto& [position, room] : {std::pair{0, 6}, {61, 5}, {1002, 5}}) {
        start(position);
        // Eight tries are made, more than there is room for, and each success counts one. With
        // room for five the first slot stays empty, so the wand lands in slot 6 - 5 = 1; with six
        // it lands in slot 0.
        int taken = takeItem(nullptr, itemWand) + takeItem(nullptr, itemWand);
        for (Element* item : {item0, item1, item2, item3, item4, item5}) taken += takeItem(nullptr, item);
        EXPECT_EQ(taken, room) << position;
        EXPECT_EQ(inventory[6 - room], itemWand);
    }
}

TEST_F(Cage, TheKeyGoesInIsTurnedAndOpensTheDoor) {
    // At a limit of 1 the key, which clamps, always lands exactly on it.
    for (const float limit : {0.95f, 1.0f}) {
        start(-1);
        initKey(key);
        takeItem(nullptr, item0);
        rules = [limit] {
            // The door follows the key while it turns. Once the key passes the limit, both doors
            // start their opening clip, the second with a delay of 5 s.
            processCageDoorKeyNew(
                key, item0, {door0, door1}, lock,
                {.keyTurningAnimationElements = {door0}, .turnLimit = limit, .keyTurnedAnimationDelays = {0, 5}});
        };
        wait(2);
        drop(item0, lock);
        wait(0.5f);
        EXPECT_TRUE(key->visible && isClip(key, 1) && isInventoryEmpty());

        const Vec2 rim(0.15f, 0);
        grab(key, rim);
        // This quarter turn brings the key to 0.45, short of either limit, so the level must stay
        // open after the release. The second turn goes on from there.
        circle(placeOf(key), rim, -0.25f);
        release();
        wait(0.5f);
        EXPECT_NEAR(key->current, 0.45f, 1e-3f);
        EXPECT_EQ(door0->current, key->current);
        EXPECT_FALSE(levelCompleted);

        grab(key, rim);
        circle(placeOf(key), rim, -0.4f);
        release();
        wait(0.5f);
        EXPECT_TRUE(levelCompleted) << limit;
        EXPECT_TRUE(isClip(door0, 1) && door0->current > 0);
        // The second door is playing but still waits out its delay, so its position has not moved.
        EXPECT_TRUE(isPlaying(door1) && door1->current == 0);
    }
}

TEST_F(Cage, TheBaseTurnsOnlyOnARealTable) {
    initCageRotation(door0);
    setPosition(door0, getPosition(dial));
    // In AR a quarter turn from 0 goes backwards and wraps to 0.75. In the normal mode the same
    // gesture must leave the base alone.
    for (const auto& [mode, current] : {std::pair{GameMode::Normal, 0.0f}, {GameMode::AR, 0.75f}}) {
        // Only the level sees the mode, so that the camera stays where it is.
        rules = [seen = mode] {
            PlayerSave::current->gameMode = seen;
            processCageBaseRotationNew(door0, dial);
            PlayerSave::current->gameMode = GameMode::Normal;
        };
        // Within the dead zone, were it not a quarter of its size.
        const Vec2 rim(0.1f, 0);
        grab(dial, rim);
        circle(placeOf(dial), rim, 0.25f);
        release();
        EXPECT_NEAR(door0->current, current, 1e-3f);
    }
    processEvent(InteractionEvent::ResetCage);
    EXPECT_EQ(door0->current, 0);
}

TEST_F(Cage, GemsAreRememberedAndTheThirdBringsTheNote) {
    // Each cage has three entries in the record, so the second gem of position 7 is entry 7 * 3 +
    // 1 = 22. It is set through the callback of `start`, and `initGems` then hides that gem and
    // fills its socket.
    start(7, [] { PlayerSave::current->gemsCollected[7 * 3 + 1] = 1; });
    const ElementList gems{gem0, gem1, gem2}, sockets{socket0, socket1, socket2};
    initGems(gems, {gemArea0, gemArea1, gemArea2}, sockets);
    EXPECT_TRUE(gem0->visible && !gem1->visible && !socket0->visible && socket1->visible);
    EXPECT_EQ(socket1->current, 1);

    rules = [&] {
        for (int i = 0; i < 3; ++i)
            if (pressed(gems[i])) pickupGem(gems[i], i, sockets[i], dial, {0, 0.1f, 0}, {.unzoomCamera = false});
    };
    // With one gem already recorded, this is the second and brings one notification. The next tap
    // completes the three and adds the note.
    tap(gem2);
    EXPECT_EQ(PlayerSave::current->gemsCollected[7 * 3 + 2], 1);
    EXPECT_EQ(Game::notifications.size(), 1u);
    tap(gem0);
    ASSERT_EQ(Game::notifications.size(), 2u);
    EXPECT_EQ(Game::notifications[1].element, Game::instance->notificationNote);
    // The gems are recorded at the tap, but the sockets only fill once the flight ends.
    finger->waitUntil("the gems to land", [] { return socket0->visible && socket2->visible; });
}

// A cage that holds no secret note announces its gems, and with the third no note.
TEST_F(Cage, TheThirdGemOfACageWithoutANoteAnnouncesNoNote) {
    start(7);
    const ElementList gems{gem0, gem1, gem2}, sockets{socket0, socket1, socket2};
    initGems(gems, {gemArea0, gemArea1, gemArea2}, sockets);
    rules = [&] {
        for (int i = 0; i < 3; ++i)
            if (pressed(gems[i]))
                pickupGem(gems[i], i, sockets[i], dial, {0, 0.1f, 0}, {.unzoomCamera = false, .secretNote = false});
    };
    for (Element* gem : gems) tap(gem);
    EXPECT_EQ(std::ranges::count(PlayerSave::current->gemsCollected, 1), 3);
    ASSERT_EQ(Game::notifications.size(), 1u);
    EXPECT_EQ(Game::notifications[0].element, Game::instance->notificationGems);
}

TEST_F(Cage, ACageWithoutAPositionHasCollectedNothingAndRecordsNothing) {
    // Position -1 would give the index -1 * 3 + 0 = -3, before the start of the table. The values
    // set here would make such a read look like a find, and the comparison at the end shows any
    // write.
    start(-1, [] {
        PlayerSave& save = *PlayerSave::current;
        // What lies just before each table in the record.
        save.secretFinished = save.tutorialFinishedFD = save.tutorialFinishedAR = true;
        save.gemsCollected.back() = 1;
    });
    const PlayerSave before = *PlayerSave::current;
    initGems({gem0, gem1, gem2}, {gemArea0, gemArea1, gemArea2});
    initNote(chest);
    initScroll(lock);
    EXPECT_TRUE(gem0->visible && gem1->visible && gem2->visible && chest->visible && lock->visible);
    pickupGem(gem0, 0, socket0, dial, {});
    EXPECT_TRUE(*PlayerSave::current == before);
}

TEST_F(Cage, ASpellTakesEffectAfterItsFlash) {
    int casts = 0;
    rules = [&] {
        updateWandTarget(itemWand, chest);
        // The wand is aimed at `chest`, so the same gesture must not work on another element.
        EXPECT_FALSE(checkSpell(lock, GestureType::Fire));
        if (!checkSpell(chest, GestureType::Fire)) return;
        ++casts;
        // Letting go of the target ends the spell, so one gesture counts as one cast.
        clearWandTarget();
    };
    takeItem(nullptr, itemWand);
    wait(2);
    drop(itemWand, chest);
    ASSERT_EQ(wandElement, chest);
    EXPECT_TRUE(hasItem(itemWand));
    EXPECT_EQ(Game::instance->magicOff->picture(), "spells/Fire");

    // Two seconds of the wrong gesture bring no cast. The right one takes effect only after its
    // flash, between 0.85 s and 1 s after it is made.
    currentSpellGesture = GestureType::Freeze;
    wait(2);
    currentSpellGesture = GestureType::Fire;
    wait(0.85f);
    EXPECT_EQ(casts, 0);
    wait(0.15f);
    EXPECT_EQ(casts, 1);

    // The screen is still fading out.
    updateWandTarget(itemWand, chest, true);
    // Aiming again during the fade-out must bring screen and picture back to full, not let the old
    // fade run on.
    wait(0.3f);
    EXPECT_EQ(Game::gestureSpellsScreen->alpha, 1);
    EXPECT_EQ(Game::instance->magicOff->color.a, 1);
}

TEST_F(Cage, AnIngredientIsSavedAndDissolves) {
    const MeshRenderer* renderer = chest->gameObject->createChild("shape")->add<MeshRenderer>();
    rules = [] { checkPickupSecretIngredient(chest, SecretIngredient::FrogTears); };
    tap(chest);
    // The second tap comes while the part is dissolving and must not announce or record the
    // ingredient again.
    tap(chest);
    EXPECT_EQ(Game::notifications.size(), 1u);
    EXPECT_EQ(PlayerSave::current->secretIngredientsCollected[2], 1);
    wait(1.5f);
    // A cutoff of 1 means fully dissolved. The renderer sits on a child, so the effect has to
    // reach below the element's own object.
    EXPECT_EQ(renderer->material.cutoff, 1);
}

}  // namespace
}  // namespace hx

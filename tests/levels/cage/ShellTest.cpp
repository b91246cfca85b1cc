/*
 * Checks the shell that cages share: gems and their flight, the secret note, and the key that
 * opens the door. Both fixtures install an init and an event callback before they start the game.
 * These bracket the level's own work between `beginSetUp` and `endSetUp`, and between `beginEvent`
 * and `endEvent`. The player is created from the running game, and the tests then read the level's
 * static elements. `BareCage` is started by each test with its own options, while `OlderCage`
 * starts once in `SetUp` with the two-door layout.
 */
#include "LevelBase906.h"
#include "LevelBase914.h"
#include "framework/PlayerSave.h"
#include "levels/cage/frame/CageShell.h"
#include "levels/cage/frame/GemLock.h"
#include "playtest/Player.h"
#include "support/GameFixture.h"

namespace hx {
namespace {

class BareCage : public GameFixture {
protected:
    using Cage = LevelBase914;

    // Can be called several times in one test, and each call starts a new game and replaces the
    // player. The callbacks capture options and steps by copy because they still run after this
    // function has returned and its arguments are gone.
    void run(const CageOptions& options, const std::function<void()>& steps = {}) {
        onInit = [=, this] {
            Cage::initLevel();
            shell = CageShell::of<Cage>();
            shell.beginSetUp(options);
            registerZoomArea(Cage::doorZoom, Cage::camDoor);
            shell.endSetUp();
        };
        onEvent = [=, this] {
            shell.beginEvent();
            // The extra steps run before the gems are handled, so a gem they free can be taken in
            // the same event.
            if (steps) steps();
            for (const int i : {0, 1, 2}) {
                // Gems are numbered from 1, but the launch arrays count from 0.
                shell.takeGem(i + 1, options.gemLaunch[i], options.gemLaunchRight[i], options.gemLaunchUp[i]);
            }
            shell.processSecretNote();
            shell.endEvent();
        };
        start("BareCage");
        player.emplace(finger().game);
    }

    CageShell shell;
    std::optional<Player> player;
};

TEST_F(BareCage, LockedGemsWaitAndTheOthersFlyFromTheirAreas) {
    // Gem 1 is locked, and gem 3 is launched at 0.3 where gem 2 gets 1. That puts its speed well
    // below half of the other's.
    run({.lockedGems = {true, false, false}, .gemLaunch = {1, 1, 0.3f}});
    tap(Cage::gem1Zoom1);
    EXPECT_FALSE(Cage::gem1->flyTarget);
    tap(Cage::gem1Zoom2);
    const float fast = length(Cage::gem2->flyVelocity);
    tap(Cage::gem1Zoom3);
    EXPECT_LT(length(Cage::gem3->flyVelocity), fast / 2);
    player->watch("gem2Placed");
    player->watch("gem3Placed");
    // Two gems in place are not enough; the note door stays shut until the third has been taken
    // too.
    EXPECT_TRUE(isAtStart(Cage::noteDoor));

    // Unlocking is nothing more than making the gem usable, after which the same tap that failed
    // before works.
    Cage::gem1->usable = true;
    tap(Cage::gem1Zoom1);
    player->waitUntil("the note", [] { return Cage::noteSecret->usable; });
    // Three gems bring the door to half of its clip, not to its end.
    EXPECT_NEAR(Cage::noteDoor->current, 0.5f, 0.02f);
}

TEST_F(BareCage, AGemSetsOffAlongItsAxesAndUpwardsAsTheOptionsSay) {
    run({.lockedGems = {false, false, false},
         .gemLaunch = {0, 1, 1},
         .gemLaunchRight = {0, 1, 0},
         .gemLaunchUp = {1, 0, 0}});
    // The axes are read before the tap, while the gem still rests, since they are what its launch
    // is measured against.
    const SceneObject& second = *Cage::gem2->gameObject;
    const Vec3 sideways = second.forward() + second.right();
    tap(Cage::gem1Zoom1);
    tap(Cage::gem1Zoom2);
    // The three launch values scale the gem's forward, right and up directions. Gem 1 has 0, 0, 1
    // and gem 2 has 1, 1, 0.
    EXPECT_LT(distance(Cage::gem1->flyVelocity, axis::up), 0.001f) << "straight up";
    EXPECT_LT(distance(Cage::gem2->flyVelocity, sideways), 0.001f) << "forward and to its right";
}

TEST_F(BareCage, ANoteIsLockedOrGoneAsTheOptionsSay) {
    for (const bool locks : {true, false}) {
        run({.locksNote = locks});
        // A locked note ignores the tap and stays visible, while an unlocked one is collected and
        // disappears.
        tap(Cage::noteSecret);
        EXPECT_EQ(Cage::noteSecret->visible, locks);
    }
    // From here on the save already counts the first note as read, so the runs below show what
    // set-up makes of it: hidden or left in view.
    prepare = [] { PlayerSave::current->secretNotesCollected[0] = 1; };
    for (const bool hides : {true, false}) {
        run({.hidesReadNote = hides});
        EXPECT_NE(Cage::noteSecret->visible, hides);
    }
}

TEST_F(BareCage, TheKeyOpensTheDoorWithOrWithoutTicksAndCylinders) {
    for (const bool with : {true, false}) {
        // One flag drives both options, so each run has either all the extras or none. The door
        // must open in both.
        run({.keyTicks = with, .turnsCylinders = with});
        EXPECT_FALSE(Cage::cageKeySolved->visible);
        EXPECT_EQ(Cage::cageKeySolved->vibrate, with);
        takeItem(nullptr, Cage::itemKey);
        player->openCage();
        wait(0.8f);
        // The cylinders move only when the option is set, but the door does not depend on them.
        EXPECT_EQ(Cage::doorCylinders->current > 0.9f, with);
        EXPECT_TRUE(isAtEnd(Cage::doorCage));
    }
}

TEST_F(BareCage, AWheelFreesItsGemOnlyPastTheLimit) {
    // The lock is built anew in each event, so nothing can be remembered in it. Its progress lives
    // in the elements: the wheel, the door and the gem.
    run({},
        [] { GemLock{.control = Cage::wheel, .gem = Cage::gem2, .door = Cage::noteDoor}.processWheel(axis::right); });
    player->roll("wheel", 0.4f);
    wait(1);
    // Below the limit the door simply follows the wheel, 0.4 for 0.4, and the gem stays locked.
    EXPECT_NEAR(Cage::noteDoor->current, 0.4f, 0.02f);
    EXPECT_FALSE(Cage::gem2->usable);
    // This roll goes past the limit. The door runs to its end, the gem is freed and the wheel goes
    // dead, so the door cannot be rolled shut again.
    player->roll("wheel", 0.6f);
    wait(1);
    EXPECT_TRUE(isAtEnd(Cage::noteDoor));
    EXPECT_TRUE(Cage::gem2->usable);
    EXPECT_FALSE(Cage::wheel->usable);
}

class OlderCage : public GameFixture {
protected:
    using Cage = LevelBase906;

    void SetUp() override {
        GameFixture::SetUp();
        onInit = [this] {
            Cage::initLevel();
            shell = CageShell::of<Cage>();
            shell.beginSetUp({.layout = CageLayout::TwoDoors});
            registerZoomArea(Cage::doorZoom, Cage::camDoor);
            shell.endSetUp();
        };
        // Captures only `this`, so `steps` is looked up in each event and a test can set or clear
        // it while the game runs.
        onEvent = [this] {
            shell.beginEvent();
            if (steps) steps();
            for (const int gem : {1, 2, 3}) shell.takeGem(gem);
            shell.processSecretNote();
            shell.endEvent();
        };
        start("OlderCage");
        player.emplace(finger().game);
    }

    CageShell shell;
    std::optional<Player> player;
    std::function<void()> steps;
};

TEST_F(OlderCage, TheTurningCageStandsBesideTheBaseAndItsGemsOpenBothNoteDoors) {
    EXPECT_EQ(Cage::rotatorCage->gameObject->parent(), Game::instance->cage);
    // Gems 2 and 3 are freed by hand, as the puzzles that would release them are not played here.
    for (Element* gem : {Cage::gem2.get(), Cage::gem3.get()}) gem->usable = true;
    for (const Element* gem : {Cage::gem1.get(), Cage::gem2.get(), Cage::gem3.get()}) tap(gem);
    for (const std::string_view placed : {"gem1Placed", "gem2Placed", "gem3Placed"}) player->watch(placed);
    player->waitUntil("the note", [] { return Cage::noteSecret->usable; });
    // In this layout the gems drive two note doors, and both stop about half way.
    EXPECT_GT(Cage::NoteDoors_01->current, 0.45f);
    EXPECT_GT(Cage::NoteDoors_02->current, 0.45f);
}

TEST_F(OlderCage, TheKeyDrawsTheBoltsThenSwingsBothLeavesAndLastLetsTheRampDown) {
    takeItem(nullptr, Cage::itemKey);
    player->zoomTo("doorZoom");
    player->useItem("itemKey", "keyHole");
    player->waitUntil("the key to show", [] { return Cage::keySolved->visible; });
    wait(1.2f);
    player->turnTo("keySolved", 1);
    // Turning the key starts both bolts together. The left leaf may not move until its bolt is
    // drawn.
    player->waitUntil("the bolts", [] { return Cage::CageDoorSecure_01->current > 0; });
    EXPECT_GT(Cage::CageDoorSecure_02->current, 0);
    EXPECT_EQ(Cage::CageDoor_01->current, 0) << "the left leaf waits for its bolt";
    wait(0.5f);
    EXPECT_TRUE(isAtEnd(Cage::CageDoorSecure_01));
    EXPECT_GT(Cage::CageDoor_01->current, 0);
    // Both leaves are moving by now, and the right one is further along because it did not wait as
    // long.
    EXPECT_GT(Cage::CageDoor_02->current, Cage::CageDoor_01->current) << "the right leaf sets off first";
    EXPECT_EQ(Cage::Ramp->current, 0);
    // The level counts as completed while the doors are still swinging, before the ramp has moved
    // at all.
    EXPECT_TRUE(levelCompleted);
    wait(3);
    EXPECT_TRUE(isAtEnd(Cage::Ramp));
    EXPECT_TRUE(isAtEnd(Cage::CageDoor_01) && isAtEnd(Cage::CageDoor_02));
}

TEST_F(OlderCage, APartTakesUpItsWorkingClipOnceItsIntroHasArrived) {
    Element* handle = Cage::handle;
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards);
        int started = 0;
        // Called in each event, so the sum shows how often the change to the working clip took
        // place, which has to be exactly once.
        steps = [&] { started += startWorking(handle, {.endsAtStart = backwards, .circular = true, .usable = true}); };
        // The intro is clip 0. It starts at 0 and plays forwards, or starts at 1 and plays back to
        // 0, and `endsAtStart` tells `startWorking` which end means arrival.
        setAnimationClip(handle, 0, backwards ? 1 : 0);
        handle->usable = handle->circular = false;
        play(handle, {.target = backwards ? 0 : -1});
        wait(0.2f);
        EXPECT_EQ(started, 0) << "still coming out";
        EXPECT_EQ(handle->animationClip, 0);
        wait(0.6f);
        EXPECT_EQ(started, 1) << "once";
        EXPECT_EQ(handle->animationClip, 1);
        // The working clip begins at 0 whichever way the intro ran, and the circular and usable
        // flags switched off above come on with it.
        EXPECT_EQ(handle->current, 0);
        EXPECT_TRUE(handle->circular && handle->usable);
        // The part reaches an end once more, but now on clip 1, so it must not be started a second
        // time.
        play(handle, {.target = 1});
        wait(0.3f);
        EXPECT_EQ(started, 1) << "the working clip is no intro";
        // The lambda holds references to `started` and `backwards`, which end with this pass of
        // the loop, so it has to be removed before the next event could call it.
        steps = {};
    }
}

}  // namespace
}  // namespace hx

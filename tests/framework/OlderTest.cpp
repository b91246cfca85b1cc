/*
 * Covers the older way of writing levels, in which the rules are handed the current event and
 * animations report their end through an Animation event. `finishAnimations` takes the place of
 * the running time for these animations, so the tests decide when one is over. Drags keep a live
 * value in `current` and a settled one in `commited`, and puzzles are judged by what has settled.
 * The tests at the end cover rotators, notes and the base of the cage.
 */
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "framework/PlayerSave.h"
#include "framework/Rig.h"
#include "frontend/NotesScreen.h"

namespace hx {
namespace {

// The rig with two helpers for the older calls, which expect the level to pass on only the events
// that concern a part.
struct Older : Rig {
    static bool isDragged(const Element* element) {
        const InteractionEvent event = currentEventType;
        // The end of a drag has to be let through as well, since that is when a drag function
        // settles the part.
        return element->focused && (event == InteractionEvent::Drag || event == InteractionEvent::DragEnd);
    }

    /// Brings every older animation to its end, as the controller does not.
    static void finishAnimations() {
        // The playing elements are gathered first, because handling an end may start another
        // animation. One started that way waits for the next call, which is why some tests call
        // this twice in a row.
        ElementList playing;
        for (Element* element : elements)
            if (element->animationState == AnimationState::Playing) playing.push_back(element);
        for (Element* element : playing) {
            // The sign of the speed tells the direction, so a reversed animation ends at 0. All of
            // them are put at their ends before the first event is sent, so the rules never see a
            // half-finished set.
            element->current = element->animationSpeed > 0 ? 1 : 0;
            element->animationState = AnimationState::Finished;
        }
        for (Element* element : playing) {
            animationEnded = element;
            processEvent(InteractionEvent::Animation);
        }
    }
};

TEST_F(Older, AnAnimationDoesNotRepeatItself) {
    EXPECT_TRUE(playAnimation(dial));
    // A part that is playing refuses another play, even of a different clip. Once it has finished,
    // a new speed alone does not start it again either.
    EXPECT_FALSE(playAnimation(dial, {.clip = 1}));
    finishAnimations();
    EXPECT_FALSE(playAnimation(dial, {.speed = 3}));
    playReversed(dial);
    EXPECT_EQ(dial->animationSpeed, -1);
    EXPECT_TRUE(stopAnimation(dial));

    dial->current = 0.99f;
    // Repeating over 4 puts hotspots at quarters, and 0.99 wraps round to index 0. Clamping over 4
    // has a last hotspot at 1, so the same value gives index 4.
    hotspotRepeatUniform(dial, 4);
    EXPECT_EQ(getCurrentHotspot(dial), 0);
    hotspotClampUniform(dial, 4);
    EXPECT_EQ(getCurrentHotspot(dial), 4);
}

TEST_F(Older, ALineDragEndsWhenTheFingerStrays) {
    rules = [] {
        if (isDragged(slider0)) dragElement(slider0, currentEventType, 0.2f);
    };
    grab(slider0, {0, 0.05f});
    wait(0.1f);
    moveTo({0, 1.2f});
    // This strays 0.4 from the line, twice the 0.2 allowed, and ends the drag at the 0.5 reached
    // so far. The finger comes back to the line afterwards, but the focus is gone and nothing
    // moves.
    moveTo({0, 0.8f});
    moveTo({0.4f, 1.2f});
    EXPECT_FALSE(slider0->focused);
    EXPECT_NEAR(slider0->commited, 0.5f, 0.01f);
    EXPECT_EQ(slider0->current, slider0->commited);
}

TEST_F(Older, ASnappingPartRunsOnOrSpringsBack) {
    bool snapped = false;
    rules = [&] { snapped |= dragSnapToStartEnd(currentEventType, dial, changeRelative.x); };
    // The short drag comes first, because a part that snaps is no longer usable. Short of the
    // threshold the part springs back to 0, past it the part runs on to 1.
    for (const auto& [x, snaps] : {std::pair{0.3f, false}, {0.7f, true}}) {
        grab(dial);
        moveTo({x, 0.4f});
        release();
        EXPECT_EQ(snapped, snaps);
        EXPECT_EQ(dial->usable, !snaps);
        finishAnimations();
        EXPECT_EQ(dial->current, snaps ? 1 : 0);
    }
}

TEST_F(Older, ASpinWrapsAndKeepsToItsLimit) {
    rules = [] {
        // The limit caps the turn of each event at 0.005, so only 0.2 of the half turn gets
        // through. Going backwards from 0 that wraps to 0.8.
        if (isDragged(dial)) spinRotate(dial, -1, currentEventType, {.limit = 0.005f});
    };
    grab(dial, {0.2f, 0});
    circle(placeOf(dial), {0.2f, 0}, 0.5f);
    release();
    EXPECT_NEAR(dial->commited, 0.8f, 1e-4f);
}

TEST_F(Older, APointDragGoesRoundCorners) {
    int index = 0;
    rules = [&] {
        if (isDragged(bead)) dragAlongPoints(bead, {point0, point1, point3}, index, currentEventType);
    };
    grab(bead);
    moveTo({0.05f, -0.12f});
    moveTo({0.05f, -0.4f});
    // During the drag the index names the point at which the current stretch begins. After the
    // release it names the point reached, here `point3` at index 2.
    EXPECT_EQ(index, 1);
    EXPECT_NEAR(distance(placeOf(bead), Vec2(0, -0.4f)), 0, 0.01f);
    release();
    EXPECT_EQ(index, 2);
}

TEST_F(Older, SwappedPiecesChangePlacesAndDuplicatesStandIn) {
    // Read before `swapInit` moves the pieces into their starting order, so that it marks where
    // `card0` belongs.
    const Vec3 firstSlot = getPosition(card0);
    Swap swap = swapInit({card0, card1, card2, card3}, {1, 0, 3, 2}, {{card2, card3}});
    bool solved = false;
    rules = [&] { solved = swapUpdate(swap, currentEventType); };
    // A second tap on the same piece takes the choice back, leaving no first piece for the next
    // swap.
    for (int taps = 0; taps < 2; ++taps) {
        tap(card2);
        finishAnimations();
    }
    EXPECT_EQ(swap.piece1, nullptr);

    tap(card0);
    tap(card1);
    tap(card2);
    finishAnimations();
    wait(0.4f);
    EXPECT_LT(distance(getPosition(card0), firstSlot), 1e-6f);
    EXPECT_FALSE(solved);
    finishAnimations();
    // `card2` and `card3` are still exchanged, but as duplicates of each other they count as being
    // in place. The puzzle is solved only once the animations have ended.
    EXPECT_TRUE(solved);
}

TEST_F(Older, MemoryPairsMatchInEitherOrder) {
    // The second list gives the pairs two by two: `card0` with `card2`, and `card1` with `card3`.
    Memory memory = memoryInit({card0, card1, card2, card3}, {card0, card2, card1, card3});
    rules = [&] { memoryUpdate(memory, currentEventType); };
    const auto turnUp = [&](Element* first, Element* second) {
        tap(first);
        tap(second);
        finishAnimations();
        // The first call ends the turning up; the second ends what the comparison started, such as
        // turning a wrong pair back.
        finishAnimations();
    };
    turnUp(card0, card1);
    EXPECT_TRUE(card0->usable && card0->current == 0);
    // The pair is tapped in the reverse of its listed order and must still match. One pair of two
    // does not finish the game.
    turnUp(card2, card0);
    EXPECT_TRUE(!card0->usable && holder0->current == 1 && !memory.finished);
    turnUp(card1, card3);
    EXPECT_TRUE(memory.finished);
}

TEST_F(Older, TheKeyOpensTheDoorEvenWhenItLandsOnTheLimit) {
    initKey(key);
    takeItem(nullptr, item0);
    rules = [] { processCageDoorKey(key, item0, {door0}, lock, currentEventType, {.turnLimit = 1}); };
    wait(2);
    drop(item0, lock);
    finishAnimations();
    wait(0.1f);
    grab(key, {0.15f, 0});
    // The turn carries the key to its end, where it stops at exactly 1. The limit is also 1, so
    // reaching it has to be enough.
    circle(placeOf(key), {0.15f, 0}, -0.7f);
    release();
    finishAnimations();
    EXPECT_TRUE(levelCompleted);
    EXPECT_EQ(door0->animationState, AnimationState::Playing);
}

TEST_F(Older, TheFirstGemFliesToTheHelpButtonAndIsExplained) {
    rules = [] { processGems(currentEventType, {gem0, gem1}); };
    tap(gem1);
    EXPECT_EQ(PlayerSave::current->gemsCollected[1], 1);
    // The gem is recorded at the tap, while its picture still flies across the screen. The
    // explanation opens only when the picture has arrived and is hidden.
    EXPECT_TRUE(Game::instance->gem2D->object().activeSelf());
    wait(2);
    EXPECT_FALSE(Game::instance->gem2D->object().activeSelf());
    EXPECT_TRUE(Game::instance->gemTutorialScreenReference->activeSelf());
}

TEST_F(Older, ALostFaceIsReportedAfterASecond) {
    bool seen = false;
    rules = [&] { syncFaceNotVisible(seen); };
    const SceneObject& warning = Game::instance->faceNotVisible->object();
    // The warning holds back for a second, so a face lost for a moment shows nothing: not at 0.9
    // s, but by 1.5 s.
    wait(0.9f);
    EXPECT_FALSE(warning.activeSelf());
    wait(0.6f);
    EXPECT_TRUE(warning.activeSelf());
    seen = true;
    wait(0.5f);
    EXPECT_FALSE(warning.activeSelf());
}

TEST_F(Older, APartLetGoPastItsThresholdRunsOnWhetherPushedOrTurned) {
    int snaps = 0;
    rules = [&] {
        snaps += dragSnapToEnd(currentEventType, chest, changeRelative.x, {.snapToEndTreshold = 0.5f});
        snaps += dragRotateSnapToEnd(currentEventType, dial, -1, {.snapToEndTreshold = 0.5f});
    };
    // A part let go before the threshold stays where it is, so the second pass goes on from the
    // first. The dial reaches 0.3 and then 0.6, past the 0.5 that makes it run on.
    for (const bool past : {false, true}) {
        grab(chest);
        moveTo(placeOf(chest) + Vec2(0.25f, 0));
        release();
        grab(dial, {0.2f, 0});
        circle(placeOf(dial), {0.2f, 0}, -0.3f);
        release();
        EXPECT_EQ(snaps, past ? 2 : 0) << chest->current << ' ' << dial->current;
    }
    EXPECT_FALSE(chest->usable || dial->usable);
}

TEST_F(Older, RotatorsTurnAndAreJudgedByTheirCommittedHotspots) {
    rotatorPuzzleInit({dial, key}, {0.5f, 0}, 4);
    bool solved = false;
    // The dial starts at 0.5 and has to reach hotspot 1 of 4, which lies at 0.25; at speed -1 a
    // quarter turn brings it there.
    rules = [&] { solved = rotatorPuzzleUpdate({dial, key}, currentEventType, -1, {1, 0}); };
    grab(dial, {0.2f, 0});
    circle(placeOf(dial), {0.2f, 0}, 0.25f);
    release();
    EXPECT_NEAR(dial->commited, 0.25f, 1e-3f);
    EXPECT_EQ(key->current, 0);
    EXPECT_FALSE(solved);
    // The angle is already right, but the puzzle compares committed hotspots. Setting it here is
    // what lets the next frame report the solution.
    dial->commitedHotspot = getCurrentHotspot(dial);
    wait(0.1f);
    EXPECT_TRUE(solved);
}

TEST_F(Older, ANoteOpensAsALetterAndIsRemembered) {
    start(2);
    rules = [] { processNote(currentEventType, chest); };
    tap(chest);
    EXPECT_TRUE(Game::isAnyMenuOpen());
    EXPECT_FALSE(chest->visible);
    EXPECT_EQ(PlayerSave::current->notesCollected[2], 1);
    // Gives the letter time to open before the back key is pressed; the next wait lets it close.
    wait(5);
    finger->pressBackKey();
    wait(2);
    EXPECT_FALSE(Game::instance->notesScreenRefrence->object().activeSelf());
    // Another note in the same level is hidden from the start, because the record for position 2
    // is already set.
    initNote(lock);
    EXPECT_FALSE(lock->visible);
}

TEST_F(Older, TheCageFollowsItsBaseOnARealTable) {
    cageBaseRotationInit(door0, dial);
    // Only the level sees the mode, so that the camera stays where it is.
    rules = [] {
        PlayerSave::current->gameMode = GameMode::AR;
        processCageBaseRotation(currentEventType, dial, dial, door0);
        PlayerSave::current->gameMode = GameMode::Normal;
    };
    grab(dial, {0.2f, 0});
    circle(placeOf(dial), {0.2f, 0}, 0.25f);
    release();
    // The cage turns against the finger: a quarter turn from 0 wraps to 0.75. Resetting the cage
    // then takes it back to 0.
    EXPECT_NEAR(door0->commited, 0.75f, 1e-3f);
    processEvent(InteractionEvent::ResetCage);
    EXPECT_EQ(door0->current, 0);
}

}  // namespace
}  // namespace hx

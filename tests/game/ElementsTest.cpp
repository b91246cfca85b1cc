/*
 * Steps the bench level's elements frame by frame and checks how they animate, drag, snap and fly
 * into a socket. Tests set hooks such as onInit, onEvent and prepare first, because start() runs
 * the set-up that uses them. After that, play(), a finger gesture or a direct write to an element
 * gives the cause, and step() or wait() lets time pass. Expected frame counts rest on 60 frames a
 * second.
 */
#include "engine/core/Time.h"
#include "engine/scene/MeshRenderer.h"
#include "framework/PlayerSave.h"
#include "game/Bench.h"
#include "playtest/Allocations.h"

namespace hx {
namespace {

struct ElementStepping : Bench {
    // Gives up after 1000 frames, so an element that gets stuck fails the caller's comparison
    // instead of hanging the run.
    int framesUntilArrival(const Element* element) {
        int frames = 0;
        for (; element->animating && frames < 1000; ++frames) step();
        return frames;
    }
    static bool dragSoundPlays() {
        return !Game::draggedSoundElements.empty() && Audio::isSoundPlaying(Game::draggedSoundElements[0].soundId);
    }
};

TEST_F(ElementStepping, APlayTakesItsClipsTimeAndEndsExactlyOnItsPoseAndGlow) {
    start();
    Element* const button = Parts::button;
    button->animateMaterialTo = 2;
    const Vec3 rest = button->gameObject->position();
    play(button, {.delay = 0.105f});
    // At 60 frames a second a delay of 0.105 s is 6.3 frames. It runs out within the seventh step,
    // and that step must not move the element yet.
    step(7);
    EXPECT_EQ(button->current, 0);
    EXPECT_NEAR(framesUntilArrival(button), 30, 1);
    EXPECT_EQ(button->current, 1);
    EXPECT_EQ(count(InteractionEvent::Animation), 1);
    EXPECT_LT(distance(button->gameObject->position(), rest - Vec3(0, 0, 0.02f)), 1e-5f);
    EXPECT_EQ(Vec3(button->gameObject->get<MeshRenderer>()->material.emissionColor), Vec3(1, 0.5f, 0));

    play(button, {.speed = 4, .clip = 1});
    EXPECT_NEAR(framesUntilArrival(button), 30, 1);
    // The second clip builds on the pose the first one left: z keeps its -0.02 while y rises by
    // 0.1.
    EXPECT_LT(distance(button->gameObject->position(), rest + Vec3(0, 0.1f, -0.02f)), 1e-5f);
}

TEST_F(ElementStepping, DissolveAndFadeStartFromWhatTheSetUpLeftAndFollowThePlay) {
    const auto material = []() -> Material& { return Parts::gem->gameObject->get<MeshRenderer>()->material; };
    onInit = [&] {
        Parts::initLevel();
        // This has to be set during set-up, where it is taken as the end of the fade. After
        // start() the opacity reads 0, and the play brings it back to 0.5.
        material().minOpacity = 0.5f;
        Parts::gem->animateDissolve = Parts::gem->animateSpellHintFade = true;
    };
    start();
    EXPECT_EQ(Vec3(material().cutoff, material().minOpacity, material().maxOpacity), Vec3(0));
    play(Parts::gem);
    EXPECT_NEAR(framesUntilArrival(Parts::gem), 60, 1);
    EXPECT_EQ(Vec3(material().cutoff, material().minOpacity, material().maxOpacity), Vec3(1, 0.5f, 1));
}

TEST_F(ElementStepping, ACircularPlayCrossesTheSeamAndArrives) {
    start();
    Element* const dial = Parts::dial;
    setHotspots(dial, 10, {.circular = true});
    // The pairs cross the seam upwards and downwards, and the last one ends on the seam itself.
    for (const auto& [from, to] : {std::pair(9, 1), {1, 9}, {9, 0}}) {
        play(dial, {.target = to, .start = from});
        for (int frame = 0; dial->animating; ++frame) {
            step();
            ASSERT_LT(frame, 16);
            // The two ranges cover just the short way round through 0 and 1. A dial that took the
            // long way would pass through the middle, for example 0.5, and fail there. The frame
            // limit above also ends the loop if the dial does not arrive.
            ASSERT_TRUE((dial->current >= 0 && dial->current < 0.11f) || (dial->current > 0.89f && dial->current <= 1));
        }
        EXPECT_EQ(dial->current, dial->hotspots[to]);
    }
}

TEST_F(ElementStepping, WhatAHandlerStartsMovesAtOnceOnlyIfItComesLater) {
    onEvent = [] {
        if (!hasEnded(Parts::lever)) return;
        play(Parts::button);
        play(Parts::dial);
    };
    start();
    // The lever already stands on target 0, so it arrives in the very next step and the handler
    // runs in the middle of that step. The button has had its turn by then and waits for the next
    // frame, while the dial's turn is still to come.
    play(Parts::lever, {.target = 0});
    step();
    EXPECT_EQ(Parts::button->current, 0);
    EXPECT_GT(Parts::dial->current, 0);
}

TEST_F(ElementStepping, ADraggedPartSoundsWhileItMovesAndSnapsOnceItIsLetGo) {
    onEvent = [] { dragLinear(Parts::lever); };
    start();
    // With the camera held still, the pixel positions worked out below stay valid during the whole
    // drag.
    Game::setCameraRestrictions({.move = &stayPut});
    setHotspots(Parts::lever, 3, {.snapSpeed = 1});
    const Vec2 from = pixelOf(Parts::lever);
    const Vec2 to = pixelOf(Parts::lever, {-0.28f, 0, 0});
    pull(from, to);
    EXPECT_TRUE(dragSoundPlays());
    // The finger is still down but at rest, and that alone must silence the sound.
    wait(0.6f);
    EXPECT_FALSE(dragSoundPlays());
    EXPECT_NEAR(Parts::lever->current, 0.4f, 0.04f);

    // This ends 100 pixels beyond the place where the lever was grabbed. The finger still moves at
    // the end, but the lever has reached its stop and must be silent.
    finger().fingerGlide(from - Vec2(100, 0), 0.2f);
    EXPECT_FALSE(dragSoundPlays()) << "against the stop";
    finger().fingerGlide(to, 0.2f);
    finger().fingerUp();
    wait(0.2f);
    // Three hotspots lie at 0, 0.5 and 1. The lever is let go near 0.4, so 0.5 is the nearest.
    EXPECT_EQ(Parts::lever->current, 0.5f);
    EXPECT_TRUE(Game::draggedSoundElements.empty());
}

TEST_F(ElementStepping, ASnapIntoAnotherHotspotClicks) {
    start();
    setHotspots(Parts::lever, 3, {.snapSpeed = 1});
    // From 0.1 the lever falls back to hotspot 0, where it came from, and from 0.4 it goes on to
    // 0.5. The silent case has to come first, because a click once started would give the clip a
    // time above 0.
    for (const auto& [current, clicks] : {std::pair{0.1f, false}, {0.4f, true}}) {
        Parts::lever->current = current;
        step();
        EXPECT_EQ(Audio::getSoundTimeWithSameClipName("brassClick1") > 0, clicks) << current;
    }
}

TEST_F(ElementStepping, ACollectedGemLandsInItsSocket) {
    start();
    Parts::socket->visible = false;
    pickupGem(Parts::gem, 1, Parts::socket, Parts::Board, {0, 0, 0.3f});
    // The flight is over when flyTarget is cleared, and the checks below describe the state from
    // that moment.
    finger().waitUntil("the landing", [] { return !Parts::gem->flyTarget; });
    EXPECT_TRUE(Parts::socket->visible && Parts::socket->animating && !Parts::socket->usable);
    EXPECT_EQ(Parts::gem->gameObject->parent(), Parts::socket->gameObject.get());
    EXPECT_FALSE(Parts::gem->gameObject->get<MeshRenderer>()->enabled());
}

// The flight keeps clear of the cage's axis, so a socket straight across from the gem is reached round the side.
TEST_F(ElementStepping, AGemLandsFromAnyPlaceRoundTheCage) {
    struct Case {
        const char* name;
        bool ar;
        Vec3 from;
        Vec3 launch;
    };
    // The board's axis stands at x 0, z 0.2; the socket sits half a unit to its right.
    for (const auto& [name, ar, from, launch] : {
             Case{"straight across", false, {-0.45f, 0.6f, 0.2f}, {-0.3f, 0, 0}},
             Case{"straight across, lower down", false, {-0.3f, 0.2f, 0.2f}, {0, 0, 0}},
             Case{"straight across, far out", false, {-1.2f, 0.6f, 0.2f}, {0, 0, 0}},
             Case{"across and a little aside", false, {-0.45f, 0.6f, 0.22f}, {-0.3f, 0, 0}},
             Case{"a quarter round", false, {0, 0.6f, 0.65f}, {0, 0, 0.3f}},
             Case{"straight across on a table", true, {-0.45f, 0.6f, 0.2f}, {-0.3f, 0, 0}},
         }) {
        prepare = [ar] { PlayerSave::current->gameMode = ar ? GameMode::AR : GameMode::Normal; };
        start();
        const float scale = ar ? Game::cageArScale : 1;
        // Works back from the board to the foot of the axis, so the table's coordinates fit both
        // modes. The socket then lies at the board's position plus (0.5, 0, 0) times the scale.
        const Vec3 axisFoot = Parts::Board->gameObject->position() - Vec3(0, 0.6f, 0.2f) * scale;
        Parts::socket->gameObject->setPosition(axisFoot + Vec3(0.5f, 0.6f, 0.2f) * scale);
        Parts::gem->gameObject->setPosition(axisFoot + from * scale);
        pickupGem(Parts::gem, 1, Parts::socket, Parts::Board, launch);
        int frames = 0;
        for (; Parts::gem->flyTarget && frames < 600; ++frames) step();
        EXPECT_FALSE(Parts::gem->flyTarget)
            << name << ": still flying after 10 s, "
            << distance(Parts::gem->gameObject->position(), Parts::socket->gameObject->position())
            << " from the socket";
    }
}

TEST_F(ElementStepping, AnIdleStepAllocatesNothing) {
    start();
    wait(2);
    // The bench records each step's events in this vector. Room for 1000 keeps its growth out of
    // the count, so it must be reserved before the first reading.
    events.reserve(1000);
    const auto before = allocationCount();
    step(300);
    EXPECT_EQ(allocationCount(), before);
}

}  // namespace
}  // namespace hx

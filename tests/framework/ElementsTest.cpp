/*
 * Checks how elements are registered, moved, compared and touched, using the parts that the rig
 * sets up. The tables `elements` and `zoomAreas` are shared by all levels and refilled by each,
 * with counts that tell how much is in use. Tests of movement start a part with `play` and let
 * time pass with `wait`; most of the others call the helpers directly and look at the result.
 */
#include "framework/Audio.h"
#include "framework/PlayerSave.h"
#include "framework/Rig.h"
#include "framework/SceneComponents.h"

namespace hx {
namespace {

using Elements = Rig;

TEST_F(Elements, RegistrationNamesItemsAndRefusesWhatIsMissing) {
    // A path finds a child object, and only its last part becomes the local name. With an object
    // given, as for "a/b", nothing is looked up and the name is kept whole.
    EXPECT_EQ(card2->name, "holder2/card2");
    EXPECT_EQ(card2->localName, "card2");
    EXPECT_EQ(getParent(card2), holder2);
    EXPECT_EQ(getFirstChild(card2), lift2);
    EXPECT_EQ(getFirstChild(lift2), nullptr);
    EXPECT_NE(card2->id, card3->id);
    EXPECT_EQ(item2->itemId, 3);
    EXPECT_FALSE(item2->visible);
    EXPECT_EQ(item2->gameObject->parent()->get<ItemReference>()->item, item2);
    EXPECT_EQ(registerElement("a/b", dial->gameObject)->localName, "a/b");

    const int count = elementCount;
    EXPECT_EQ(registerElement("holder2/nothing"), nullptr);
    EXPECT_TRUE(game->log.contains("Trying to register element with bad name: holder2/nothing"));
    // A failed registration must not use up a slot, or the table would fill with empty entries.
    EXPECT_EQ(elementCount, count);
}

TEST_F(Elements, FullTablesRefuseWithAWarningAndTheNextLevelStartsEmpty) {
    while (elementCount < MAX_ELEMENTS) ASSERT_NE(registerElement("dial"), nullptr);
    while (zoomAreasCount < MAX_ZOOM_AREAS) registerZoomArea(dial, cam);
    const int warnings = game->log.count(LogLevel::Warning);
    EXPECT_EQ(registerElement("dial"), nullptr);
    registerZoomArea(dial, cam);
    // The loops above fill both tables without counting on how many entries the rig made, so each
    // further call gives exactly one warning.
    EXPECT_EQ(game->log.count(LogLevel::Warning), warnings + 2);
    EXPECT_EQ(elements.size(), 1024u);
    EXPECT_EQ(zoomAreas.size(), 128u);

    // Starting over clears the element pointers as well as the counts. The wait then runs a level
    // in which nothing is registered.
    initBase();
    EXPECT_EQ(dial, nullptr);
    EXPECT_EQ(elementCount + zoomAreasCount, 0);
    wait(0.1f);
}

TEST_F(Elements, APlayArrivesExactlyAndEndsOnce) {
    int ends = 0;
    rules = [&] { ends += hasEnded(slider0); };
    setHotspots(slider0, {0, 0.3f, 1});
    // The target is the index of a hotspot, here 0.3. After the delay the way takes 0.3 / 2 = 0.15
    // s, so the 0.25 s waited would overshoot unless the part stopped exactly there.
    play(slider0, {.speed = 2, .delay = 0.5f, .target = 1});
    wait(0.5f);
    EXPECT_EQ(slider0->current, 0);
    wait(0.25f);
    EXPECT_EQ(slider0->current, 0.3f);
    EXPECT_TRUE(isAtHotspot(slider0, 1));
    EXPECT_NEAR(placeOf(slider0).x, -0.2f, 1e-5f);
    // The part has stood at its target for several frames, yet the end was reported once.
    EXPECT_EQ(ends, 1);

    play(slider0, {.target = 1});
    finger->waitFrame();
    EXPECT_EQ(ends, 2) << "a part that is already there still ends";

    play(slider0, {.clip = 1, .start = 1});
    EXPECT_EQ(slider0->current, 0) << "the new clip wins over the start";
    wait(1);
    EXPECT_NEAR(slider0->current, 0.5f, 1e-4f) << "this clip takes two seconds";
}

TEST_F(Elements, APlaySoundsOnlyWhenItChangesSomething) {
    AudioTag& tag = *slider0->gameObject->add<AudioTag>();
    tag.activate1.elements = {Audio::lib->keyInsert};
    // Going backwards plays the reversed list, and `activateAll` makes it play both sounds rather
    // than one.
    tag.activateRev1 = {.activateAll = true, .elements = {Audio::lib->zoomIn, Audio::lib->zoomOut}};
    const auto soundsOf = [](const PlayOptions& options) {
        const std::size_t before = Audio::sounds.size();
        play(slider0, options);
        return Audio::sounds.size() - before;
    };
    EXPECT_EQ(soundsOf({}), 1u);
    // Repeating the same play changes nothing and stays silent unless `canPlaySameAudio` asks for
    // the sound.
    EXPECT_EQ(soundsOf({}), 0u);
    EXPECT_EQ(soundsOf({.canPlaySameAudio = true}), 1u);
    EXPECT_EQ(soundsOf({.target = 0, .start = 1}), 2u);
    EXPECT_EQ(soundsOf({.speed = 2, .supressAudio = true}), 0u);
    // While the camera still shows the intro, even a changed play makes no sound.
    Game::cameraInIntroModeTimer = 1;
    EXPECT_EQ(soundsOf({.speed = 3}), 0u);
}

TEST_F(Elements, HotspotsAreFoundTheShortWayRound) {
    EXPECT_EQ(getHotspot(dial, 0.5f), 0);
    setHotspots(dial, 4, {.circular = true});
    EXPECT_EQ(getHotspot(dial, 0.5f), 2) << "the answer for the old layout is forgotten";
    // Four circular hotspots lie at 0, 0.25, 0.5 and 0.75. Going round, 0.95 is only 0.05 from 0
    // but 0.2 from the last.
    EXPECT_EQ(getHotspot(dial, 0.95f), 0);
    // The dial stands at 0, but a circular part has no start or end.
    EXPECT_FALSE(isAtStart(dial));
    EXPECT_EQ(offset(dial, -0.0005f), -0.0005f);
    EXPECT_NEAR(dial->current, 0.9995f, 1e-6f);
    EXPECT_FALSE(isAtHotspot(dial, 0));

    slider0->current = 0.9f;
    // A part that is not circular stops at 1, and the result is the way really gone: 0.1 of the
    // 0.2 asked for.
    EXPECT_NEAR(offset(slider0, 0.2f), 0.1f, 1e-6f);
    EXPECT_TRUE(isAtEnd(slider0));
}

TEST_F(Elements, TheFirstOfTheClosestWins) {
    // Both points are equally far away, so the order of the list decides. The extra element wins
    // only when it is strictly closer.
    EXPECT_EQ(getClosestElement(point1, {point2, point0}), point2);
    EXPECT_EQ(getClosestElement(point1, {point0}, {.extraElement = point2}), point0);
    EXPECT_EQ(getClosestElement(point1, {point0}, {.extraElement = point3}), point3);
    // Despite its name, `minimumDistance` is the farthest an element may be and still be found.
    EXPECT_EQ(getClosestElement(point1, {point3}, {.minimumDistance = 0.4f}), point3);
    EXPECT_TRUE(closeEnough(Vec3(0), Vec3(0.009f)));

    // AR shrinks the distances allowed between places in the scene, so the same checks now fail.
    // Comparing two plain numbers does not depend on the mode.
    PlayerSave::current->gameMode = GameMode::AR;
    EXPECT_EQ(getClosestElement(point1, {point3}, {.minimumDistance = 0.4f}), nullptr);
    EXPECT_FALSE(closeEnough(Vec3(0), Vec3(0.009f)));
    EXPECT_TRUE(closeEnough(0, 0.009f));
}

TEST_F(Elements, APartHeldByThePartnerCannotBeTouched) {
    grab(dial);
    // A positive `claimLost` blocks the touch even though the finger is on the part, and no owner
    // is set; at -1 the touch succeeds and claims it.
    dial->claimLost = 0.3f;
    EXPECT_FALSE(touch(dial));
    EXPECT_EQ(dial->owner, Owner::Nobody);
    dial->claimLost = -1;
    EXPECT_TRUE(touch(dial));
    EXPECT_EQ(dial->owner, Owner::You);
}

TEST_F(Elements, OnlyAnAreasFirstPairChangesItsCamera) {
    registerZoomArea(lock, door0);
    registerZoomArea(lock, door0);
    changeCameraForZoomArea(lock, door1);
    changeCameraForZoomArea(chest, door1);
    // `cam` comes from an area registered before this test. Of the two pairs for `lock` the first
    // changes, and `chest` has no area, so that call does nothing.
    EXPECT_EQ(zoomCameras, (ElementList{cam, door1, door0}));
}

TEST_F(Elements, AnExpandedButtonTakesAPressBesideIt) {
    for (const bool expanded : {false, true}) {
        if (expanded) expandButtonCollision(chest);
        // The finger lands 0.17 beside the centre, which misses the button until its collision
        // area is expanded.
        grab(chest, {0.17f, 0});
        EXPECT_EQ(chest->focused, expanded);
        release();
    }
}

}  // namespace
}  // namespace hx

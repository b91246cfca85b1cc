/*
 * Plays short scenes through a scripted player and checks that it is held to what a person could
 * see and touch. The tests put a Player on a fresh Playthrough, and several then disturb the scene
 * with a cover, a moved button, a swapped picture or a horror event. Refusals are matched by part
 * of the PlayFailure's text, so a change of wording there must be followed here. The last test
 * turns to the recorded trace, which has to win again with no player at all.
 */
#include <gmock/gmock.h>

#include "boxgame/HexcrateUtils.h"
#include "engine/scene/Camera.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "framework/LevelBase.h"
#include "game/Game.h"
#include "playtest/Solutions.h"

namespace hx {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(ScriptedPlayer, RefusesWhatAPersonCouldNotTouch) {
    Playthrough game({"Level51"});
    Player player(game);
    // A puzzle goes to its own side, and a tile of another side is out of reach from there.
    EXPECT_THAT([&] { player.puzzle(1, [&] { player.tap("p3Tile0"); }); },
                ThrowsMessage<PlayFailure>(HasSubstr("puzzle 1: tap p3Tile0: under the pointer is ")));
    player.zoomTo("ASide");

    // Scenery stops no touch in the game, but nobody could see through it.
    const SceneObject& button = *Part("p1Button0")->gameObject;
    SceneObject* cover = Scenes::create("cover");
    cover->setLocalPose(button.position() + axis::forward * 0.2f, button.rotation(), Vec3(3));
    cover->add<MeshRenderer>(button.get<MeshRenderer>()->mesh);
    EXPECT_THAT([&] { player.tap("p1Button0"); }, ThrowsMessage<PlayFailure>(HasSubstr("hidden behind cover")));
    cover->destroy();

    // Nor past the edge of the screen, nor through a screen that is open over the box.
    SceneObject& button2 = *Part("p1Button2")->gameObject;
    const Vec3 home = button2.position();
    // The shift runs along the camera's own right, so the button leaves the view sideways
    // whichever side of the box is being looked at.
    button2.setPosition(home + Game::instance->sceneCamera->object().right() * 10.0f);
    EXPECT_THAT([&] { player.tap("p1Button2"); }, ThrowsMessage<PlayFailure>(HasSubstr("it is off screen")));
    button2.setPosition(home);
    player.press("OptionsButton");
    EXPECT_THAT([&] { player.tap("p1Button3"); },
                ThrowsMessage<PlayFailure>(HasSubstr("under the pointer is the interface's ")));
}

TEST(ScriptedPlayer, SeesAClueOnlyFromItsFrontAndWhereNothingSolidStandsBeforeIt) {
    Playthrough game({"Level51"});
    Player player(game);
    const play::Player view(player);
    player.zoomTo("DSide");
    ASSERT_EQ(view.drawn("p2LeverFrame0", "mark").size(), 1);

    const SceneObject& slot = *Part("p2LeverFrame0")->gameObject;
    SceneObject* cover = Scenes::create("cover");
    // The cover stands on the line of sight, 30% of the way from the slot to the camera: with the
    // camera 10 units off, it is 3 units from the slot.
    cover->setLocalPose(slot.position() + (Game::instance->sceneCamera->object().position() - slot.position()) * 0.3f,
                        slot.rotation(), Vec3(4));
    cover->add<MeshRenderer>(Part("p1Button0")->gameObject->get<MeshRenderer>()->mesh);
    EXPECT_THAT(view.drawn("p2LeverFrame0", "mark"), testing::IsEmpty());
    cover->destroy();

    // From the side beside it, side D's face is turned away.
    player.zoomTo("CSide");
    EXPECT_THAT(view.drawn("p2LeverFrame0", "mark"), testing::IsEmpty());
}

TEST(ScriptedPlayer, SitsOutTheClownAndEveryHorrorEventAndFindsItsWayBack) {
    // The clown is no sanity event and has no number among them, so -1 puts it in front of event 0
    // in the same loop.
    constexpr int clown = -1;
    for (int event = clown; event <= HexcrateUtils::SanityDrunkCam; ++event) {
        SCOPED_TRACE(event);
        Playthrough game({"Level51"});
        Player player(game);
        player.zoomTo("DSide");
        // One lever is set before the interruption and the other after it, so the second slide
        // starts from wherever the event has left the player.
        player.slide("p2Lever0", 1);
        if (event == clown) {
            HexcrateUtils::clownPlayTimer = 0;
        } else {
            HexcrateUtils::TriggerSanityEvent(event);
        }
        // Without this wait the puzzle could be finished before the event has begun, and the test
        // would pass without any interruption.
        player.waitUntil("it", [] { return HexcrateUtils::sanityEventPlaying || HexcrateUtils::clownPlayTime != 0; });
        player.puzzle(1, [&] { player.slide("p2Lever1", 1); });
        EXPECT_TRUE(HexcrateUtils::puzzleFinished[1]);
    }
}

TEST(ScriptedPlayer, KnowsAnItemByThePictureInItsSlot) {
    Playthrough game({"Level1"});
    Player player(game);
    player.zoomTo("jigsawZoom");
    const Element& wand = *Part("itemWand").get();
    ui::Image& icon = *Game::items2d[wand.itemId]->object().get<ui::Image>();
    const std::string picture = icon.picture();

    // The wand's slot shows the key's picture: nothing there looks like the wand.
    icon.setPicture("Items/Item_Key");
    EXPECT_THAT([&] { player.useItem("itemWand", "jig1"); },
                ThrowsMessage<PlayFailure>(HasSubstr("a slot to show its picture")));
    icon.setPicture(picture);
    // The same call now goes through, which shows that the picture alone caused the refusal.
    player.useItem("itemWand", "jig1");
}

TEST(ScriptedPlayer, ItsTraceAloneWinsInTheSameStep) {
    const auto noteTheWin = [](Playthrough& game, int& step) {
        game.afterStep = [&game, &step] {
            // Zero means that the win is still to come, so only the first frame with a completed
            // level is kept.
            if (step == 0 && LevelBase::levelCompleted) step = game.frames();
        };
    };
    int solvedIn = 0, replayedIn = 0;
    // The first game ends with this lambda, before the second is built, as both use the static
    // LevelBase::levelCompleted. Passing the trace through its text also tests the written form.
    const Trace trace = [&] {
        Playthrough game({.scene = "Level51", .seed = 7, .size = {1080, 2340}});
        noteTheWin(game, solvedIn);
        Player player(game);
        Solutions::play("Level51", player);
        return Trace::fromText(game.trace().toText());
    }();
    Playthrough game(trace.setup);
    noteTheWin(game, replayedIn);
    game.replay(trace);
    // If neither run had won, both counts would be 0 and the comparison below would hold for
    // nothing.
    EXPECT_NE(solvedIn, 0);
    EXPECT_EQ(replayedIn, solvedIn);
    EXPECT_EQ(game.frames(), trace.frames);
}

}  // namespace
}  // namespace hx

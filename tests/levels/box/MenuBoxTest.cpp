/*
 * Plays the box of the level selection scene by simulated input and checks what the game then
 * holds. Each test starts a Playthrough on "LevelSelect", optionally with a data folder and a
 * function that prepares the save, and moves through it with a MenuVisitor. Results are read from
 * shared state: the save in PlayerSave::current, the named scene parts and Engine::quitRequested.
 * Order matters: the tests wait a few seconds at the start, then approach the box, and examine a
 * face before they touch its puzzles.
 */
#include <gtest/gtest.h>

#include "boxgame/HexcrateUtils.h"
#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/Group.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "game/AchievementBook.h"
#include "game/Game.h"
#include "game/Services.h"
#include "playtest/MenuVisitor.h"
#include "playtest/Sight.h"
#include "support/ScratchFolder.h"

namespace hx {
namespace {

using Secrets = PlayerSave::ByteArray<6>;

// Handed to Playthrough as its setup function. While a picture is not marked as done its cover
// keeps the secret beneath out of reach, so a test that needs every puzzle starts from this.
void assembleAllPictures() {
    PlayerSave::current->jigsawPuzzleDone.fill(1);
}

// Looked up anew at each call, because the tests use it both from the start and after the box has
// been approached.
Vec2 middleOfBox() {
    return sight::pixelOf(Part("ASide").position());
}

TEST(MenuBox, IsSolvedToItsFinaleAndComesBackSolved) {
    // Declared outside the inner block so that the folder outlives both games: the second one
    // reads what the first one saved.
    const ScratchFolder data;
    {
        // The block ends this game before the next one starts on the same folder.
        Playthrough game({"LevelSelect"}, data.path, assembleAllPictures);
        MenuVisitor player(game);
        EXPECT_EQ(LevelBase::elementCount, 178);
        player.wait(3);
        player.approachBox();
        player.solveBox();
        EXPECT_TRUE(AchievementBook::has(Services::achievementFinishSuperSecret));

        const Part balloon("Baloon04");
        // The balloon is tapped only once it is more than 0.4 along its way.
        player.waitUntil("a balloon", [&] { return balloon->current > 0.4f; });
        player.tap(balloon);
        EXPECT_FALSE(balloon->visible);
        const ui::Group& text = *Game::instance->superSecretTextCanvasGroup;
        // The tap must not show the text at once; it is still fully transparent here and becomes
        // usable later.
        EXPECT_EQ(text.alpha, 0);
        // Close can be pressed only when the group takes input, so the test waits for that and not
        // for a fixed time.
        player.waitUntil("the secret text", [&] { return text.interactable; });
        player.press("SuperSecretText/Close");
        player.wait(2);
        EXPECT_EQ(text.alpha, 0);
        player.leave("SuitcaseScreen");
        EXPECT_FALSE(Engine::quitRequested);
        EXPECT_EQ(game.log.warningsAndErrors(), 0);
    }
    // No setup function this time: the six solved secrets below can come only from the save in the
    // folder.
    Playthrough game({"LevelSelect"}, data.path);
    MenuVisitor player(game);
    EXPECT_EQ(PlayerSave::current->superSecretDone, (Secrets{1, 1, 1, 1, 1, 1}));
    // No move is made in this second game, so the crank has to reach its end from the saved state
    // alone.
    player.waitUntil("the crank", [] { return LevelBase::isAtEnd(Part("handle0").get()); });
}

TEST(MenuBox, WrongMovesSolveNothing) {
    struct Case {
        char face;
        std::function<void(MenuVisitor&)> moves;
    };
    // Drags the piece to a point, keeps it there for the given seconds and lets go. A second later
    // it must be back at its home, Menup2Pos4, which also makes each attempt start from the same
    // place.
    const auto leadPiece = [](MenuVisitor& player, const char* point, float seconds) {
        player.grab("Menup2Player");
        player.fingerGlide(sight::pixelOf(Part(point).position()), 0.3f);
        player.wait(seconds);
        player.release();
        player.wait(1);
        EXPECT_LT(distance(Part("Menup2Player").position(), Part("Menup2Pos4").position()), 0.001f);
    };
    const Case cases[]{
        {'A',
         [](MenuVisitor& player) {
             player.swap("Menup0Tile0", "Menup0Tile3");
             player.swap("Menup0Tile1", "Menup0Tile3");
             player.roll("Menup0CardWheel0", 0.25f);
         }},
        // The second gauge runs through its zone, but is let go beyond it; the last lever stops one short.
        {'D',
         [](MenuVisitor& player) {
             player.hold("Menup1Button0", 1.85f);
             player.hold("Menup1Button1", 1);
             player.slide("Menup1Lever0", 1);
             player.slide("Menup1Lever1", 0.25f);
             // With the same first two levers, 0.75 here solves the secret, as the cover test
             // below shows; 0.5 is one quarter step short.
             player.slide("Menup1Lever2", 0.5f);
         }},
        // The nose is held past the gold tooth; the piece waits at the wrong point, and twice too briefly at the right
        // one.
        {'C',
         [&](MenuVisitor& player) {
             player.hold("Menup2Button0", 12.6f);
             // Makes sure the long hold had an effect, so that the case does not pass merely
             // because nothing moved.
             EXPECT_EQ(Part("Menup2Tooth00")->current, 1);
             leadPiece(player, "Menup2Pos3", 6);
             leadPiece(player, "Menup2Pos1", 3);
             // The second short stay checks that time at the right point is not added up over
             // separate drags into a solution.
             leadPiece(player, "Menup2Pos1", 3);
         }},
    };
    // With every picture assembled no cover is in the way, so an unsolved secret is due to the
    // moves. All cases share this game, and a secret solved by an earlier one would show up in the
    // later checks too.
    Playthrough game({"LevelSelect"}, {}, assembleAllPictures);
    MenuVisitor player(game);
    player.wait(3);
    player.approachBox();
    for (const Case& each : cases) {
        player.examine(each.face);
        each.moves(player);
        EXPECT_EQ(PlayerSave::current->superSecretDone, Secrets{}) << each.face;
    }
}

TEST(MenuBox, ACoverKeepsItsSecretUntilThatPictureIsAssembled) {
    // Only picture 3 is done. That leaves face A covered, while on face D the levers are free and
    // the buttons still hidden.
    Playthrough game({"LevelSelect"}, {}, [] { PlayerSave::current->jigsawPuzzleDone[3] = 1; });
    MenuVisitor player(game);
    player.wait(3);
    player.approachBox();
    player.examine('A');
    const Vec2 wheel = sight::pixelOf(Part("Menup0CardWheel0").position());
    // Strokes and taps go to bare pixel positions here, since the parts are expected not to
    // respond.
    player.draw(std::array{wheel, wheel + Vec2(0, 100)}, 0.3f);
    player.tapAt(sight::pixelOf(Part("Menup0Tile0").position()));
    player.wait(0.5f);
    EXPECT_EQ(Part("Menup0CardWheel0")->current, 0);
    EXPECT_EQ(Part("Menup0Tile0")->current, 0);

    player.examine('D');
    EXPECT_TRUE(Part("Menup1Hide0")->visible && !Part("Menup1Button0")->visible);
    player.slide("Menup1Lever0", 1);
    player.slide("Menup1Lever1", 0.25f);
    player.slide("Menup1Lever2", 0.75f);
    player.wait(2);
    // Entry 3 of the secrets belongs to picture 3: solving the levers sets that one and no other.
    EXPECT_EQ(PlayerSave::current->superSecretDone, (Secrets{0, 0, 0, 1, 0, 0}));
    // One of the two puzzles on this face is solved, so its light stands at half.
    EXPECT_EQ(Part("FrameLight1")->current, 0.5f);
}

TEST(MenuBox, OnlyALongHoldApproachesItAndOnlyATapZoomsIn) {
    Playthrough game({"LevelSelect"});
    MenuVisitor player(game);
    player.wait(3);
    player.fingerDown(middleOfBox());
    // Just too short: the hold is released before the box is approached, so its screen must not
    // appear.
    player.wait(0.9f);
    player.release();
    EXPECT_FALSE(sight::findShown("SuitcaseScreen"));
    player.wait(2);
    EXPECT_GT(Part("Table")->current, 0.03f);

    player.approachBox();
    // A drag over a tenth of the screen width starts on the face but is no tap. The face staying
    // usable shows that the view has not zoomed in, as it stops being usable in the close-up.
    player.draw(std::array{middleOfBox(), middleOfBox() + Vec2(0.1f * Screen::size().x, 0)}, 0.2f);
    player.wait(1);
    EXPECT_TRUE(Part("ASide")->usable);
    EXPECT_TRUE(LevelBase::isAtHotspot(Part("Table").get(), 0));

    player.examine('A');
    player.press("SuitcaseScreen/Back");
    EXPECT_TRUE(Part("ASide")->usable && sight::findShown("SuitcaseScreen"));
    player.leave("SuitcaseScreen");
    player.open("StartScreen/Play", "LevelSelectScreen");
    EXPECT_FALSE(Engine::quitRequested);
}

TEST(MenuBox, APinchStepsBackFromItAsTheBackKeyDoes) {
    Playthrough game({"LevelSelect"});
    MenuVisitor player(game);
    // As the window makes of a turn of the wheel.
    const auto pinch = [&] {
        using enum InputEvent::Type;
        const Vec2 middle = Screen::size() / 2.0f;
        // Two fingers start 180 pixels apart, close to 40 and end with Cancel. Both events of a
        // stage are posted before the step, so the game sees the fingers move together.
        for (const auto& [type, reach] : {std::pair{Down, 90.0f}, {Move, 20.0f}, {Cancel, 20.0f}}) {
            game.post({.type = type, .position = middle - Vec2(reach, 0), .finger = 100});
            game.post({.type = type, .position = middle + Vec2(reach, 0), .finger = 101});
            game.step();
        }
        player.waitForCamera();
    };
    player.wait(3);
    player.approachBox();
    player.examine('A');
    // Stops the test if the close-up was not reached, as the first pinch would then have nothing
    // to step back from.
    ASSERT_FALSE(Part("ASide")->usable);
    pinch();
    EXPECT_TRUE(Part("ASide")->usable) << "back from the close-up to the box";
    EXPECT_TRUE(sight::findShown("SuitcaseScreen"));
    pinch();
    EXPECT_FALSE(sight::findShown("SuitcaseScreen")) << "back from the box to the start";
    // At the start there is nothing left to step back to; a further pinch must neither quit the
    // game nor block the Play button.
    pinch();
    EXPECT_FALSE(Engine::quitRequested);
    player.open("StartScreen/Play", "LevelSelectScreen");
}

}  // namespace
}  // namespace hx

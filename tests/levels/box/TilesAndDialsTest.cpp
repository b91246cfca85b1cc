/*
 * Plays box puzzles through a simulated finger and checks how their parts move and how far each
 * puzzle counts as solved. Most tests hand checkMoves a table in which each row names a case,
 * gives its moves and states the share expected afterwards, such as 2 / 3.f. The moves are
 * closures over a Player, so small ones can be built from parameters and chained with inTurn. The
 * other tests open a box themselves and read parts, pixels or sounds between frames, where a final
 * share would not show the behaviour.
 */
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/SceneObject.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "playtest/Sight.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

/// A box in peace, seen from one side.
struct CloseUp {
    CloseUp(const char* scene, const char* side) : game({scene}, {}, [] { GameDebug::stopTimeFlag = true; }) {
        player.zoomTo(side);
    }

    // Must stay declared before `player`: members are built in this order, and the player takes
    // the game.
    Playthrough game;
    Player player{game};
};

TEST(TurningParts, GoWithTheFinger) {
    // The spot that the finger takes is given from the middle of the part, in the world.
    const struct {
        const char *scene, *side, *part;
        Vec3 spot;
        Vec2 stroke;
    } cases[] = {{"Level53", "ASide", "p7Valve0", {0, 0.06f, 0.06f}, {20, 0}},
                 {"Level54", "DSide", "p11CardWheel0", {0.12f, 0, 0}, {0, 20}},
                 {"Level66", "DSide", "p29CardWheel1", {0.15f, 0, 0}, {0, 20}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.part);
        CloseUp box(each.scene, each.side);
        const SceneObject& object = *Part(each.part)->gameObject;
        // The offset is given along the world's axes, but the point is kept in the part's own
        // space, so that it turns with the part and can be found again after the stroke.
        const Vec3 spot = object.toLocal(object.position() + each.spot);
        const Vec2 start = sight::pixelOf(object.toWorld(spot));
        box.player.fingerDown(start);
        box.player.fingerGlide(start + each.stroke, 0.3f);
        const Vec2 moved = sight::pixelOf(object.toWorld(spot)) - start;
        // The share of the stroke that the point went along with. For a stroke of (20, 0), a move
        // of (15, 3) gives 300 / 400 = 0.75. Movement across the stroke does not count, and
        // turning against the finger gives a negative share.
        const float followed = dot(moved, each.stroke) / dot(each.stroke, each.stroke);
        EXPECT_GT(followed, 0.5f);
        EXPECT_LT(followed, 2);
    }
}

TEST(OnARealTable, WheelsRollAndSmallButtonsGrow) {
    const auto buttonWidth = [] { return Part("p10Button0")->gameObject->get<Collider>()->size.x; };
    // The comma keeps the temporary game alive until the width has been read. It is gone before
    // the loop starts games of its own.
    const float usualWidth = (Playthrough({"Level54"}), buttonWidth());
    for (const auto& [scene, name] : {std::pair{"Level54", "p11CardWheel0"}, {"Level66", "p29CardWheel0"}}) {
        SCOPED_TRACE(scene);
        Playthrough game({scene}, {}, [] { PlayerSave::current->gameMode = GameMode::AR; });
        Player player(game);
        Game::currentSetupState2 = SetupState::SetupDone;  // No device here can place a box.
        player.wait(6);
        // The camera is placed by hand where the close-up of this side has its own, so the wheel
        // is in view for the pixels computed below.
        SceneObject& device = Game::instance->sceneCamera->object();
        device.setPosition(Part("camDSide").position());
        device.setRotation(Part("camDSide")->gameObject->rotation());
        player.wait(0.2f);
        // Compared as text, since `scene` is a plain pointer. The usual width was measured in this
        // level only.
        if (scene == std::string_view("Level54")) {
            EXPECT_FLOAT_EQ(buttonWidth(), usualWidth * 1.7f);
        }

        const SceneObject& wheel = *Part(name)->gameObject;
        // A point 8% of the way from the wheel's middle to the camera, so it lies on the near side
        // and moves on screen when the wheel rolls.
        const Vec3 spot = wheel.toLocal(lerp(wheel.position(), device.position(), 0.08f));
        const Vec2 start = sight::pixelOf(wheel.toWorld(spot));
        player.fingerDown(start);
        player.fingerGlide(start + Vec2(0, 20), 0.3f);
        EXPECT_GT(sight::pixelOf(wheel.toWorld(spot)).y, start.y + 5);
    }
}

TEST(LitButtons, OutOfOrderAllComeBack) {
    // The right order is 2, 1, 0. The row {2, 0} ends at 0 and not at 1 / 3, so a wrong press also
    // takes back the right one before it.
    checkMoves("Level52", 0,
               {{"two in order", taps("p4ButtonFront", {2, 1}), 2 / 3.f},
                {"the middle one first", taps("p4ButtonFront", {1}), 0},
                {"one left out", taps("p4ButtonFront", {2, 0}), 0},
                {"afresh after a mistake", taps("p4ButtonFront", {2, 0, 2, 1, 0}), 1}});
}

TEST(LeverStops, CountOnlyOnceLetGo) {
    const Moves set = [](Player& p) { p.slide("p5Lever1", 0.45f); };
    // Takes hold without letting go, so the finger is still down when the share is read. The same
    // lever that earned 0.25 at rest then earns nothing.
    const Moves hold = [](Player& p) { p.grab("p5Lever1"); };
    checkMoves("Level52", 1,
               {{"snapped to its stop", set, 0.25f}, {"held there", inTurn({set, waits(0.5f), hold}), 0}});
}

TEST(GaugeValves, ReadFullOnlyOnTheThreeStops) {
    const auto turns = [](std::array<float, 3> stops) -> Moves {
        // The stops are captured by value because the moves run after this call has returned. They
        // count in eighths of the valve's range: 3.3 becomes 0.4125, which has to snap to stop 3
        // for the last row to reach 1.
        return [=](Player& p) {
            for (int i = 0; i < 3; ++i) p.turnTo({"p7Valve", i}, stops[i] / 8);
        };
    };
    checkMoves("Level53", 0,
               {{"untouched", waits(0), 1 / 15.f},
                {"the nearest miss", turns({4, 5, 4}), 9 / 15.f},
                {"all too far", turns({7, 7, 7}), 3 / 15.f},
                {"nearly there, and snapped home", turns({3.3f, 4.7f, 4.3f}), 1}});
}

TEST(StepDials, LoseNoPressAndComeRoundAgain) {
    // Three presses 0.05 s apart bring this dial home. If one were swallowed, the dial would stand
    // short of its place and the 0.25 would be missing.
    const Moves hurried = [](Player& p) {
        for (int press = 0; press < 3; ++press) {
            p.tapQuickly("p8Button0");
            p.wait(0.05f);
        }
    };
    // One press of button 2 is right and two are too far. The parentheses in `std::vector(9, 2)`
    // make nine presses of button 2, which is eight to come round and one to land right again;
    // braces would make the two presses 9 and 2.
    checkMoves("Level53", 1,
               {{"one too far", taps("p8Button", {2, 2}), 0},
                {"once round", taps("p8Button", std::vector(9, 2)), 0.25f},
                {"in a hurry", hurried, 0.25f}});
}

TEST(ConnectedTiles, StickTogetherUntilReset) {
    const Moves reset = taps("p12ResButton", {0});
    // Lifts the finger 60 pixels beside the button it went down on. D alone already ends at 0, so
    // the 0 expected after the slip means that the joined tiles stayed joined.
    const Moves slipOffReset = [](Player& p) {
        p.grab("p12ResButton0");
        p.fingerGlide(p.fingerPosition() + Vec2(60, 0), 0.2f);
        p.release();
    };
    const Moves elsewhere = [](Player& p) {
        p.zoomTo("DSide");
        p.swipe("DU");
    };
    // DU solves the board from its starting layout, but LRDU does not, because the first two
    // swipes join tiles wrongly. That is why the reset row can reach 1 only if the reset really
    // parts them.
    checkMoves("Level53", 2,
               {{"against the edges", swipes("UR"), 0.5f},
                {"joined in the bottom row", swipes("D"), 0},
                {"joined the wrong way", swipes("LRDU"), 0.5f},
                {"and reset", inTurn({swipes("L"), reset, swipes("DU")}), 1},
                {"a finger that slips off the reset", inTurn({swipes("D"), slipOffReset}), 0},
                {"swipes on another side", elsewhere, 0.5f}});
    checkMoves("Level68", 2,
               {{"a row cannot reach both ends", swipes("UDD"), 0.5f},
                {"a tile sticks to one that has stuck", swipes("LDRRLL"), 1}});
}

TEST(PushTiles, ShieldTheirButtonsUntilPushed) {
    // Taps the pixel at which the button lies, not the button by name, so a tile in front of it
    // can take the touch.
    const Moves poke = [](Player& p) { p.tapAt(sight::pixelOf(Part("p10Button2").position())); };
    const auto shoot = [](float column, float row) -> Moves {
        return [=](Player& p) {
            p.slide("p10Lever0", column);
            p.slide("p10Lever1", row);
            p.tap("p10Button0");
            p.wait(1);
        };
    };
    // The second and third rows give the levers the same two values the other way round, which
    // tells column from row. The last row pushes again and expects the button to stay free.
    checkMoves("Level54", 0,
               {{"not pushed", poke, 0},
                {"column and row mixed up", inTurn({shoot(0, 0.5f), poke}), 0},
                {"pushed", inTurn({shoot(0.5f, 0), poke}), 0.5f},
                {"pushed twice", inTurn({shoot(0.5f, 0), taps("p10Button", {0}), waits(1), poke}), 0.5f}});
}

TEST(CardWheels, CountTogetherAndOnlyOnceLetGo) {
    const Moves first = [](Player& p) { p.roll("p29CardWheel0", 2 / 9.f); };
    // 5.4 lies between two stops, so the wheel has to settle on stop 5 for the pair to count.
    const Moves second = [](Player& p) { p.roll("p29CardWheel1", 5.4f / 9); };
    const Moves holdFirstOnItsStop = [](Player& p) {
        p.grab("p29CardWheel0");
        // Creeps 2 pixels at a time until the wheel reaches its stop. The limit of 200 moves ends
        // the loop if the wheel does not turn, and the check below then fails.
        for (int i = 0; i < 200 && Part("p29CardWheel0")->current < 2 / 9.f; ++i) {
            p.fingerMove(p.fingerPosition() - Vec2(0, 2));
        }
        // The tolerance is far below the 1 / 9 between two stops, so the wheel is surely held at
        // the right one.
        EXPECT_NEAR(Part("p29CardWheel0")->current, 2 / 9.f, 0.02f);
    };
    const Moves release = [](Player& p) { p.release(); };
    checkMoves("Level66", 1,
               {{"one of two", first, 0},
                {"the last one held", inTurn({second, holdFirstOnItsStop}), 0},
                {"and let go", inTurn({second, holdFirstOnItsStop, release}), 1}});
}

TEST(CardWheels, FreezeTheirCardsOnceRight) {
    const auto set = [](std::array<float, 3> stops) -> Moves {
        return [=](Player& p) {
            for (int i = 0; i < 3; ++i) p.roll({"p11CardWheel", i}, stops[i] / 5);
        };
    };
    const auto cardSlides = [](bool slides) -> Moves {
        return [=](Player& p) {
            p.wait(3);
            p.zoomTo("DSide");
            const Part tile("p11Tile0_1");
            p.tap(tile);
            p.wait(0.5f);
            // Compared with `slides` so that one closure serves both rows: the card must move
            // while the wheels are wrong and must stay put once they are right.
            EXPECT_EQ(distance(tile->gameObject->localPosition(), tile->originalLocalPosition) > 0.1f, slides);
        };
    };
    checkMoves("Level54", 1,
               {{"one stop off", inTurn({set({2, 1, 3}), cardSlides(true)}), 0},
                {"right, with the cards unread", inTurn({set({2, 1, 4}), cardSlides(false)}), 1}});
}

TEST(Pairs, StayOpenOnlyWhenTheyMatch) {
    // The pause gives two tiles that do not match time to turn back before the next taps.
    const auto turn = [](int first, int second) { return inTurn({taps("p36Tile", {first, second}), waits(1.5f)}); };
    // Tiles 1 and 2 match, as do 0 and 5, each pair worth a third. In the last row the tap on 3
    // comes while 0 and 1 are up. It must be dropped, or 3 would be lying open when 4 is tapped
    // later.
    checkMoves("Level54", 2,
               {{"one tile twice", turn(0, 0), 0},
                {"no match, then a match", inTurn({turn(0, 1), turn(1, 2)}), 1 / 3.f},
                {"a found pair again", inTurn({turn(0, 5), turn(0, 5)}), 1 / 3.f},
                {"a third while two are up", inTurn({taps("p36Tile", {0, 1, 3}), waits(2), taps("p36Tile", {4})}), 0}});
}

TEST(Pairs, ShowAMismatchLongEnoughToRead) {
    CloseUp box("Level54", "CSide");
    box.player.tap("p36Tile0");
    const SceneObject& tile = *Part("p36Tile1")->gameObject;
    // A copy taken before the tap, as the reference for both angles below.
    const Vec3 faceDown = tile.up();
    box.player.tapQuickly("p36Tile1");
    float shown = 0;
    for (int step = 0; step < 180; ++step) {
        box.player.waitFrame();
        // Adds up seconds, not frames, and only while the tile is almost fully turned over, so the
        // turning itself hardly counts.
        if (angleBetween(tile.up(), faceDown) > 150) shown += Time::deltaTime;
    }
    EXPECT_GT(shown, 0.75f);
    EXPECT_LT(angleBetween(tile.up(), faceDown), 1);
}

TEST(LiveStops, ClearOnlyTheStopUnderTheLever) {
    const auto ringAt = [](float stop) -> Moves {
        return [=](Player& p) {
            p.slide("p19Lever0", stop / 7);
            p.tap("p19Button0");
        };
    };
    const auto lampIs = [](float lit) -> Moves { return [=](Player&) { EXPECT_EQ(Part("p19Led0")->current, lit); }; };
    // Moves the lever to the live stop without pressing the button: the lamp lights, but the share
    // stays 0.
    const Moves findOne = [](Player& p) { p.slide("p19Lever0", 4 / 7.f); };
    checkMoves("Level66", 0,
               {{"an empty stop", inTurn({ringAt(3), lampIs(0)}), 0},
                {"found, but not cleared", inTurn({findOne, lampIs(1)}), 0},
                {"one stop twice", inTurn({ringAt(4), taps("p19Button", {0}), lampIs(0)}), 1 / 3.f}});
}

TEST(LightShow, RunsOnceThroughTheHomesWhateverIsTapped) {
    CloseUp box("Level66", "CSide");
    std::vector<int> seen;
    box.game.afterStep = [&] {
        for (int slot = 0; slot < 9; ++slot) {
            // A light that burns for many frames is noted once, because only a change of slot is
            // added. A second run would lengthen the list and fail the comparison.
            if (Part("p26TileLight", slot)->current == 1 && (seen.empty() || seen.back() != slot)) seen.push_back(slot);
        }
    };
    box.player.tap("p26Button");
    box.player.wait(1);
    // Comes while the show is running and must neither restart it nor queue another.
    box.player.tap("p26Button");
    box.player.wait(4);
    EXPECT_EQ(seen, (std::vector{0, 3, 6, 7, 8, 5, 4, 1, 2}));
    EXPECT_EQ(Part("p26Button")->current, 0);
}

TEST(SlidingTiles, MoveOnlyIntoTheGapBesideThem) {
    const auto slides = [](std::vector<int> tiles) -> Moves {
        return [=](Player& p) {
            for (const int tile : tiles) inTurn({taps("p9Tile", {tile}), waits(0.3f)})(p);
        };
    };
    // The same two taps as in "the gap home", but with no pause between them. Tile 0 is tapped
    // while tile 1 is still on its way, so it must not move.
    const Moves tapDuringTheSlide = [](Player& p) {
        p.tapQuickly("p9Tile1");
        p.tapQuickly("p9Tile0");
    };
    checkMoves("Level70", 1,
               {{"across the corner", slides({0}), 0},
                {"the gap home", slides({1, 0}), 0.25f},
                {"a tap during a slide", tapDuringTheSlide, 0},
                {"the other way round", slides({2, 0, 1, 2, 0, 1}), 1}});
}

TEST(SlidingTiles, SoundAlongTheirTrackAndNotWithTheirDip) {
    CloseUp box("Level70", "DSide");
    const Element* tile = Part("p9Tile2").get();
    const Vec3 from = tile->gameObject->localPosition();
    // The place where tile 2 will end, read before anything moves.
    const Vec3 to = Part("p9Tile3")->gameObject->localPosition();
    box.player.tapQuickly("p9Tile2");
    float deepestDip = 0;
    for (int frame = 0; frame < 60; ++frame) {
        box.game.step();
        const auto heard =
            std::ranges::find(Game::draggedSoundElements, tile->id, &DragSounds::SoundElement::elementId);
        // Stops the test here, since the next line reads through `heard`.
        ASSERT_NE(heard, Game::draggedSoundElements.end());
        const auto& history = *heard->vec3History;
        // Steps back from the write position to the sample stored last.
        const Vec3 sample = history.values[DragSounds::decrementPointer(history.pointer)];
        // The sound hears the slide from one slot to the other; the dip only shows.
        const float along = dot(sample - from, to - from) / dot(to - from, to - from);
        EXPECT_LT(distance(sample, lerp(from, to, along)), 1e-4f) << "frame " << frame;
        deepestDip = std::max(deepestDip, distance(tile->gameObject->localPosition(), sample));
        if (distance(tile->gameObject->localPosition(), to) < 1e-5f) break;
    }
    EXPECT_GT(deepestDip, 0.03f) << "the tile dips on its way";
    EXPECT_LT(distance(tile->gameObject->localPosition(), to), 1e-5f);
}

TEST(SelectDials, TurnOnlyTheSelectedOne) {
    // Button 1 turns the selected dial and button 0 moves the selection on. Three presses of
    // button 0 lead back to the first dial, so {0, 0, 0, 1} earns the same third as {1}.
    checkMoves("Level70", 2,
               {{"the first home", taps("p66_Button", {1}), 1 / 3.f},
                {"and past it", taps("p66_Button", {1, 1}), 0},
                {"the second is further off", taps("p66_Button", {0, 1}), 0},
                {"the selection comes round", taps("p66_Button", {0, 0, 0, 1}), 1 / 3.f}});
}

TEST(ChaseMaze, SendsACaughtFigureBack) {
    // Being caught on the last step leaves 0, not the share gained on the way. The last row is
    // caught once and still reaches 1, so the board stays playable after a capture.
    checkMoves("Level70", 0,
               {{"the edge gives the killer no step", swipes("ULR"), 1 / 3.f},
                {"caught at once", swipes("D"), 0, 1},
                {"caught on the last step", swipes("RDU"), 0, 1},
                {"afresh after a capture", swipes("RLRDL"), 1, 1}});
}

TEST(BoxShell, OneBoxOffersItsPlateAgain) {
    Playthrough game({"Level70"}, {}, [] { PlayerSave::current->jigsawCollected[24] = 1; });
    // No move is made; the player only waits, so the box must offer the plate by itself.
    Player(game).waitUntilFree();
    EXPECT_EQ(Game::currentSelectedLevel, 12);
    EXPECT_TRUE(Part("ItemPlatePickup")->visible);
}

}  // namespace
}  // namespace hx

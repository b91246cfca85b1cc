/*
 * Times a light show, turns a dial by buttons, gathers tiles on a board and checks the order in
 * which the level's elements are bound. The light show is watched by a hook that records events as
 * the game runs, and its times are compared only afterwards. The dial and tile cases run as move
 * sequences with an expected progress.
 */
#include "LevelBase85.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

TEST(LightShow, ABeatToALampWithTheButtonHeldUntilTheLast) {
    Playthrough game({"Level85"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.zoomTo("ASide");
    std::vector<std::pair<int, float>> lit;
    float tapped = 0, back = 0;
    game.afterStep = [&] {
        for (int lamp = 0; lamp < 6; ++lamp) {
            // A lamp stays lit over several steps, so only a change from the last recorded lamp
            // adds an entry.
            if (Part("p91Led", lamp)->current == 1 && (lit.empty() || lit.back().first != lamp)) {
                lit.emplace_back(lamp, Time::now() - tapped);
            }
        }
        if (tapped == 0 && Part("p91Button")->current > 0) tapped = Time::now();
        // Zero stands for not yet, so only the first return of the button is kept. Had the second
        // tap let it out early, this time would fall short of 2.85.
        if (tapped > 0 && back == 0 && Part("p91Button")->current == 0) back = Time::now() - tapped;
    };
    player.tap("p91Button");
    player.wait(1);
    // Pressed again while the show runs, it stays in and the show goes on.
    player.tap("p91Button");
    player.wait(3);
    // Stops here on a wrong count, since the loop below reads four entries.
    ASSERT_EQ(lit.size(), 4);
    const std::array order{3, 1, 5, 0};
    for (size_t beat = 0; beat < order.size(); ++beat) {
        EXPECT_EQ(lit[beat].first, order[beat]);
        // The beats fall at 0.25, 0.95, 1.65 and 2.35 seconds after the press, and the button
        // returns half a second after the last.
        EXPECT_NEAR(lit[beat].second, 0.7f * beat + 0.25f, 0.1f) << beat;
    }
    EXPECT_NEAR(back, 2.85f, 0.1f);
}

/// Checks where the hand has come to, in degrees.
Moves handAt(int degrees) {
    return [=](Player& p) {
        p.wait(2);
        // The rotator's value is a fraction of a full turn, and the wait above lets the hand
        // finish turning.
        EXPECT_NEAR(Part("p92DialRotator")->current * 360, degrees, 0.01f);
    };
}

TEST(SummingDial, EachButtonTurnsTheHandByItsOwnDegrees) {
    // The box steps back from a solved side.
    const Moves backAndPress = [](Player& p) {
        p.zoomTo("DSide");
        p.tap("p92Button0");
    };
    // Stopping two degrees to either side of the star still solves the side. Once solved, a
    // further press must leave the hand at 315.
    checkMoves(
        "Level85", 1,
        {{"the long way back from the start", inTurn({taps("p92Button", {2}), handAt(343)}), 0},
         {"and the longer", inTurn({taps("p92Button", {3}), handAt(325)}), 0},
         {"one press short of the star", taps("p92Button", {1, 1, 2, 3, 3}), 0},
         {"onto the star", inTurn({taps("p92Button", {1, 1, 2, 3, 3, 3}), handAt(315)}), 1},
         {"two past it", taps("p92Button", {0, 0, 0, 0, 3, 3, 3}), 1},
         {"two short of it", taps("p92Button", {0, 1, 1, 3, 3, 3, 3}), 1},
         {"no turn once it is there", inTurn({taps("p92Button", {1, 1, 2, 3, 3, 3}), backAndPress, handAt(315)}), 1}});
}

// Resting on the pond is worth half, so leaving it with LU drops progress to 0. The swipes of the
// last case cancel out, three left against three right and one up against one down, which brings
// her home with the brood.
TEST(ConnectedTiles, TheMotherStartsOnHerPond) {
    const Moves stays = [](Player&) {
        EXPECT_EQ(Part("p21Tile14")->gameObject->localPosition(), Part("p21Tile14")->originalLocalPosition);
    };
    checkMoves("Level85", 2,
               {{"at rest", waits(0.5f), 0.5f},
                {"off the board", inTurn({swipes("D"), stays}), 0.5f},
                {"a duckling gathered", swipes("LU"), 0},
                {"the whole brood", swipes("LUDRRLLR"), 1}});
}

TEST(LevelBase85, BindsInTheOrderOfItsBlocks) {
    Playthrough game({"Level85"});
    // Checked first because the indices below reach 112, the last of the 113 elements. An element
    // added or dropped earlier would shift all that follow.
    ASSERT_EQ(LevelBase::elements.size(), 113);
    const auto at = [](size_t index) { return Part(LevelBase::elements[index]).name(); };
    EXPECT_EQ(at(13), "HandleFrame");
    EXPECT_EQ(at(20), "HandleFill0L");
    EXPECT_EQ(at(53), "p91Frame2");
    EXPECT_EQ(at(59), "p91Led5");
    EXPECT_EQ(at(111), "ItemPlatePickup");
    EXPECT_EQ(at(112), "TableTop");
    EXPECT_EQ(LevelBase85::p91LedList.at(0), LevelBase85::p91Led0);
    EXPECT_EQ(LevelBase85::p91FrameList,
              (ElementList{LevelBase85::p91Frame0, LevelBase85::p91Frame1, LevelBase85::p91Frame2}));
    EXPECT_EQ(LevelBase85::p21TileList.size(), 16);
}

}  // namespace
}  // namespace hx

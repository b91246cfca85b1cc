// The early boxes 57 to 59, the test box 2000, and what every box that no pack lists leaves in the save.
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "game/LevelRegistry.h"
#include "playtest/Sight.h"
#include "playtest/Solutions.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

Moves aimAt(int tile) {
    return [=](Player& p) {
        p.slide("Lever0", (tile % 3) / 2.0f);
        p.slide("Lever1", (tile / 3) / 2.0f);
    };
}

/// Aims at each tile in turn and presses, waiting for the tiles to come to rest.
Moves pressAt(std::vector<int> tiles) {
    return [=](Player& p) {
        for (const int tile : tiles) {
            aimAt(tile)(p);
            p.tap("Button0");
            p.wait(1);
        }
    };
}

Moves expectTile(int tile, float current) {
    return [=](Player&) { EXPECT_EQ(Part("Tile", tile)->current, current) << "tile " << tile; };
}

struct CrankCase {
    const char* what;
    Moves moves;
    bool crankOut;
};

/// Plays each case from a fresh start in the puzzle's close-up, and checks whether the crank has come out.
void checkCrank(const char* scene, std::initializer_list<CrankCase> cases) {
    for (const CrankCase& each : cases) {
        SCOPED_TRACE(each.what);
        Playthrough game({scene}, {}, [] { GameDebug::stopTimeFlag = true; });
        Player player(game);
        player.zoomTo("ASide");
        each.moves(player);
        player.wait(2);
        EXPECT_EQ(Part("handle0")->current > 0, each.crankOut);
        EXPECT_EQ(game.log.warningsAndErrors(), 0);
    }
}

TEST(UnlistedBox, TheEarlyBoxesRiseOutOfTheTable) {
    // They run the box rules with no progress to report; without their step the box would stay hidden.
    for (const char* scene : {"Level57", "Level58", "Level59", "Level2000"}) {
        SCOPED_TRACE(scene);
        Playthrough game({scene});
        Player(game).waitUntilFree();
        EXPECT_EQ(Game::currentSelectedLevel, LevelRegistry::UnlistedLevelIndex);
        EXPECT_TRUE(Part("Box")->visible);
        EXPECT_TRUE(sight::isDrawn(*Part("Box").get()));
    }
}

TEST(FlipAllButOne, AnEarlyBoxTurnsTheAimedTileAloneAndForGood) {
    const auto turnedStays = [](Player& p) {
        pressAt({0, 0})(p);
        EXPECT_EQ(Part("Tile0")->current, 0.5f);
        EXPECT_FALSE(Part("Tile0")->usable);
        for (int tile = 1; tile < 9; ++tile) expectTile(tile, 0)(p);
    };
    checkCrank(
        "Level57",
        {{"both levers at their starts aim at the first tile", inTurn({pressAt({0}), expectTile(0, 0.5f)}), false},
         {"the far stop and the middle one aim at tile 5", inTurn({pressAt({5}), expectTile(5, 0.5f)}), false},
         {"the middle stop and the start aim at tile 1", inTurn({pressAt({1}), expectTile(1, 0.5f)}), false},
         {"a turned tile stays as it is", turnedStays, false},
         {"one button of the two", inTurn({pressAt({5, 1}), tap("Button1")}), false},
         {"both buttons", inTurn({pressAt({5, 1}), tap("Button1"), tap("Button2")}), true}});
}

TEST(FlipAllButOne, TheEarlyBoxWithThePatternCard) {
    const auto twoTurnBack = [](Player& p) {
        pressAt({0, 1})(p);
        for (int tile = 0; tile < 9; ++tile) expectTile(tile, tile < 2 ? 0 : 0.5f)(p);
    };
    checkCrank("Level58", {{"all start on their clubs", expectTile(4, 0.5f), false},
                           {"two presses turn only the two aimed at", twoTurnBack, false},
                           {"the club tiles of the pattern, in any order", pressAt({6, 2, 4}), true}});
}

TEST(PressSequence, TheEarlyBoxOfSixteenSigns) {
    const auto signs = [](std::vector<int> buttons) { return taps("Button", std::move(buttons), 2); };
    checkCrank("Level59", {{"a wrong third sign starts over", signs({0, 10, 5, 11, 13}), false},
                           {"again from the start", signs({0, 10, 5, 0, 10, 11, 13}), true},
                           {"a wrong sign once the order is in", signs({0, 10, 11, 13, 5}), true}});
}

TEST(LitButtons, TheTestBoxTakesAButtonAsSoonAsAFingerLands) {
    Playthrough game({"Level2000"}, {}, [] { GameDebug::stopTimeFlag = true; });
    Player player(game);
    player.waitUntilFree();
    std::vector<float> before;
    for (const Element* element : LevelBase::elements) before.push_back(element->current);
    // Taps on the tiles move nothing.
    player.tap("TileFront5");
    player.tap("TileFront0");
    player.wait(1);
    for (size_t k = 0; k < before.size(); ++k) EXPECT_EQ(LevelBase::elements[k]->current, before[k]);

    // A finger that lands on a button and slides off it before lifting still sends it all the way in.
    player.fingerDown(sight::aimAt(*Part("ButtonLeft").get()));
    player.wait(0.1f);
    EXPECT_GT(Part("ButtonLeft")->current, 0);
    player.fingerGlide(player.fingerPosition() + Vec2(0, 200), 0.2f);
    player.fingerUp();
    player.wait(2);
    EXPECT_EQ(Part("ButtonLeft")->current, 1);
    // One button alone opens nothing, however long it waits.
    player.wait(5);
    EXPECT_FALSE(HexcrateUtils::endingStarted);
    player.tap("ButtonRight");
    player.wait(1.5f);
    EXPECT_TRUE(HexcrateUtils::endingStarted);
}

/// What a save keeps of the campaign.
auto campaignOf(const PlayerSave& save) {
    return std::tie(save.levelsFinished, save.tutorialFinished, save.tutorialFinishedAR, save.tutorialFinishedFD,
                    save.secretFinished, save.gemsCollected, save.notesCollected, save.secretNotesCollected,
                    save.jigsawCollected, save.jigsawPuzzleDone, save.superSecretDone, save.endingFinished,
                    save.jigsawPiecePosX, save.jigsawPiecePosY, save.jigsawPiecePosSaved);
}

TEST(UnlistedBox, NoBoxThatNoPackListsWritesTheCampaignsProgress) {
    // Every such box that the debug list starts and that can be won joins by itself, once it has a solution.
    std::vector<std::string> played;
    for (int index = 1; index < Scenes::buildCount(); ++index) {
        const std::string scene = Scenes::nameAt(index);
        if (LevelRegistry::positionOfScene(scene) != LevelRegistry::UnlistedLevelIndex) continue;
        if (std::ranges::count(Solutions::scenes(), scene) == 0) continue;
        SCOPED_TRACE(scene);
        Playthrough game({scene});
        // The cages run at the same position, and keep what they find.
        if (!Part::find("P/Box")) continue;
        const PlayerSave empty;
        ASSERT_EQ(campaignOf(*PlayerSave::current), campaignOf(empty));
        Player player(game);
        Solutions::play(scene, player);
        EXPECT_EQ(campaignOf(*PlayerSave::current), campaignOf(empty));
        played.push_back(scene);
    }
    EXPECT_THAT(played, testing::IsSupersetOf({"Level57", "Level58", "Level59", "Level2000"}));
}

}  // namespace
}  // namespace hx

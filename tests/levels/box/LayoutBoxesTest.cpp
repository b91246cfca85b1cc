#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "framework/LevelBase.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"

namespace hx {
namespace {

/// What the campaign keeps of a player's progress.
auto campaignFields() {
    const PlayerSave& save = *PlayerSave::current;
    return std::tuple(save.levelsFinished, save.gemsCollected, save.jigsawCollected, save.jigsawPuzzleDone);
}

Vec2 pixelOf(std::string_view path) {
    return sight::pixelOf(Scenes::world().require(path)->position());
}

/// The orbit angle in front of the side that the zoom area's path names.
float sideAngle(std::string_view path) {
    const char side = path[path.find("Side#") - 1];
    return glm::radians(side == 'A' ? 0.0f : side == 'D' ? 90.0f : side == 'C' ? 180.0f : 270.0f);
}

TEST(LayoutBoxes, StandAsDrawnAndZoomOnlyWhereTheyRegisteredASide) {
    struct Layout {
        const char* scene;
        int elements, zoomAreas;
        const char *box, *side;
        bool zooms;
        const char* plate = nullptr;
    };
    // The counts are every object that the scene binds; box 31 binds none, as it runs no set-up.
    const Layout layouts[] = {{"Level31", 0, 0, "Cage_31/P/Box", "Cage_31/ASide#area", false},
                              {"Level32", 102, 5, "Cage_32/P/Frame/Box", "Cage_32/DSide#area", true},
                              {"Level42", 79, 1, "Cage_42/P/Box", "Cage_42/ASide#area", false},
                              {"Level43", 97, 1, "Cage_43/P/Box", "Cage_43/DSide#area", false,
                               "Cage_43/P/Box/p105Frame/p105Tile10#collisionBox/ItemPlatePickup#collisionBox"},
                              {"Level44", 70, 1, "Cage_44/P/Box", "Cage_44/CSide#area", false},
                              {"Level45", 85, 1, "Cage_45/P/Box", "Cage_45/ASide#area", false,
                               "Cage_45/P/Box/p156Frame/ItemPlatePickup#collisionBox"},
                              {"Level48", 19, 3, "Cage_48/Box", "Cage_48/BSide#area", true},
                              {"Level49", 25, 4, "Cage_49/Box", "Cage_49/ASide#area", true}};
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.scene);
        // Every piece is collected, so that a plate that looked up the piece of its position would stand taken.
        Playthrough game({"SceneList"}, {}, [] { PlayerSave::current->jigsawCollected.fill(1); });
        Player player(game);
        const auto before = campaignFields();
        // The list of scenes is longer than the screen: it is drawn up until the box's button shows.
        const std::string button = std::string(layout.scene) + "Button";
        const auto onScreen = [](const std::string& name) {
            SceneObject* widget = sight::findShown(name);
            return widget && sight::pixelOn(*widget);
        };
        for (int drags = 0; drags < 8 && !onScreen(button); ++drags) {
            SceneObject* first = sight::findShown(onScreen("Level31Button") ? "Level31Button" : "Level36Button");
            ASSERT_NE(first, nullptr);
            const std::optional<Vec2> at = sight::pixelOn(*first);
            ASSERT_TRUE(at);
            player.dragWidget(first->name, *at + Vec2(0, 300));
            player.wait(0.5f);
        }
        player.press(button);
        player.waitUntil(
            "the box", [&] { return Scenes::activeName() == layout.scene; }, 5);
        player.waitFrame();
        const SceneObject* box = Scenes::world().require(layout.box);
        const Vec3 boxAt = box->position();
        const SceneObject* plate = layout.plate ? Scenes::world().require(layout.plate) : nullptr;
        const Vec3 plateAt = plate ? plate->position() : Vec3(0);

        player.wait(9);
        EXPECT_EQ(Game::currentSelectedLevel, -1);
        EXPECT_EQ(LevelBase::elementCount, layout.elements);
        EXPECT_EQ(LevelBase::zoomAreasCount, layout.zoomAreas);
        EXPECT_EQ(box->position(), boxAt) << "no intro, shake or ending moves the box";
        if (plate) {
            EXPECT_EQ(plate->position(), plateAt) << "outside the campaign no piece is looked up";
        }

        // A side that is registered zooms in; one that is not leaves the camera where it is.
        player.orbitTo(sideAngle(layout.side));
        player.tapAt(pixelOf(layout.side));
        player.wait(2);
        EXPECT_EQ(Game::cameraZoomed, layout.zooms);
        EXPECT_EQ(campaignFields(), before);
        EXPECT_EQ(game.log.warningsAndErrors(), 0);
    }
}

TEST(LayoutBoxes, ABoxThatSetsNothingUpStepsNothingOfTheBoxBefore) {
    Playthrough game({"Level51"});
    Player player(game);
    player.wait(8);
    player.zoomTo("ASide");
    player.tapQuickly("p1Button0");
    ASSERT_GT(LevelBase::elementCount, 0);

    Scenes::load("Level31");
    player.waitFrame();
    const SceneObject* box = Scenes::find("Cage_31/P/Box");
    ASSERT_TRUE(box);
    const Vec3 boxAt = box->position();
    player.wait(9);
    EXPECT_EQ(LevelBase::elementCount + LevelBase::zoomAreasCount, 0);
    EXPECT_TRUE(LevelBase::elements.empty());
    EXPECT_FALSE(Game::cameraZoomed);
    EXPECT_EQ(box->position(), boxAt);
    EXPECT_EQ(game.log.warningsAndErrors(), 0);
}

}  // namespace
}  // namespace hx

// The menu with the simulated table, whose camera needs no asking and whose partner can be looked for.
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "frontend/menu/Menu.h"
#include "frontend/menu/MenuPacks.h"
#include "game/Game.h"
#include "network/TableSettings.h"
#include "network/TarnAR.h"
#include "network/iOSCameraPermission.h"
#include "playtest/MenuVisitor.h"
#include "playtest/Sight.h"
#include "support/FreePort.h"

namespace hx {
namespace {

TEST(TableMenu, OffersBothModesAndTwoPlayersAndAnswersTheCameraRequest) {
    Playthrough game({"LevelSelect"}, {}, [] { Game::table = true; });
    MenuVisitor player(game);
    player.wait(1);
    EXPECT_TRUE(Menu::cameraAvailable);
    EXPECT_TRUE(sight::findShown("ArToggle") && sight::findShown("NormalToggle"));

    Menu::cameraAvailable = false;
    iOSCameraPermission::VerifyPermission(Menu::instance->object().name, "CameraPermissionCallback");
    EXPECT_FALSE(Menu::cameraAvailable);
    player.wait(0.1f);
    EXPECT_TRUE(Menu::cameraAvailable);
    EXPECT_EQ(game.log.warningsAndErrors(), 0);
}

TEST(TableMenu, InTheModeOfTheTableKeepsItsOwnButtonsAndShowsNoneOfTheTables) {
    // As after a two-player box, which leaves the save in the mode of the table.
    Playthrough game({"LevelSelect"}, {}, [] {
        Game::table = true;
        PlayerSave::current->gameMode = GameMode::AR;
    });
    MenuVisitor player(game);
    player.wait(2);
    EXPECT_FALSE(sight::findShown("RefreshButton"));
    const SceneObject* ownButtons = Scenes::world().findDescendant("NormalModeScreen");
    ASSERT_NE(ownButtons, nullptr);
    EXPECT_TRUE(ownButtons->activeInHierarchy());
    EXPECT_EQ(game.log.warningsAndErrors(), 0);
}

TEST(TableMenu, TheTwoPlayerBoxesOfAGameThatFindsNeitherPortFreeSayThatNoPartnerCanCome) {
    const test::HeldPorts held;
    ASSERT_TRUE(held.ports[0] && held.ports[1]);
    Playthrough game({"LevelSelect"}, {}, [&held] {
        PlayerSave::current->tutorialFinished = PlayerSave::current->tutorialFinishedAR = true;
        TableSettings::current = {.table = true, .port = held.ports[0], .partnerPort = held.ports[1]};
    });
    MenuVisitor player(game);
    player.waitForScene(Game::MenuSceneName);
    player.press("StartScreen/Play");
    player.waitFor("LevelSelectScreen");
    Menu::instance->showLevelDialog(MenuPacks::twoPlayerPack);
    player.waitFor("LevelDialog");
    player.wait(1);
    EXPECT_EQ(sight::shownText("MPWaitingForAnotherPlayer"), Localization::lookupInDictionary("arNoPartner"));
}

}  // namespace
}  // namespace hx

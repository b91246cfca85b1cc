// The menu with the simulated table, whose camera needs no asking and whose partner can be looked for.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "frontend/menu/Menu.h"
#include "frontend/menu/MenuPacks.h"
#include "game/Game.h"
#include "network/NetClient.h"
#include "network/NetSerialized.h"
#include "network/TableSettings.h"
#include "network/TarnAR.h"
#include "network/iOSCameraPermission.h"
#include "playtest/MenuVisitor.h"
#include "playtest/Sight.h"
#include "support/FakeLink.h"
#include "support/FreePort.h"

namespace hx {
namespace {

TEST(TableMenu, OffersBothModesAndTwoPlayersAndAnswersTheCameraRequest) {
    Playthrough game({"LevelSelect"}, {}, [] { Game::table = true; });
    MenuVisitor player(game);
    player.wait(1);
    EXPECT_TRUE(Menu::cameraAvailable);
    EXPECT_TRUE(sight::findShown("ArToggle") && sight::findShown("NormalToggle"));

    // Cleared by hand, so that a later true can come only from the answer to the request. The
    // answer is delivered by object name and method name, and not within the call: the flag is
    // still false right after it and true a tenth of a second later.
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
    // Declared before the game, so both ports stay occupied until the game is gone. The setup also
    // reads the port numbers from here by reference.
    const test::HeldPorts held;
    // A port number of zero would mean that nothing is held, and the game could then open its link
    // after all.
    ASSERT_TRUE(held.ports[0] && held.ports[1]);
    Playthrough game({"LevelSelect"}, {}, [&held] {
        PlayerSave::current->tutorialFinished = PlayerSave::current->tutorialFinishedAR = true;
        TableSettings::current = {.table = true, .port = held.ports[0], .partnerPort = held.ports[1]};
    });
    MenuVisitor player(game);
    player.waitForScene(Game::MenuSceneName);
    player.press("StartScreen/Play");
    player.waitFor("LevelSelectScreen");
    // Opens the dialog directly, without going through the button for two players.
    Menu::instance->showLevelDialog(MenuPacks::twoPlayerPack);
    player.waitFor("LevelDialog");
    player.wait(1);
    // Compared through the dictionary key, so the check does not depend on the wording of the
    // text.
    EXPECT_EQ(sight::shownText("MPWaitingForAnotherPlayer"), Localization::lookupInDictionary("arNoPartner"));
}

TEST(TableMenu, OffersTheTwoPlayerBoxesAndStartsOnlyThoseThatAreBuilt) {
    Playthrough game({"LevelSelect"}, {}, [] {
        PlayerSave::current->tutorialFinished = PlayerSave::current->tutorialFinishedAR = true;
        Game::table = true;
    });
    MenuVisitor player(game);
    player.waitForScene(Game::MenuSceneName);
    player.press("StartScreen/Play");
    player.waitFor("LevelSelectScreen");
    player.press("MpModeButton");
    player.waitFor("LevelDialog");
    EXPECT_EQ(sight::shownText("LevelDialog/Title"), Localization::lookupInDictionary("HXMPPack"));
    // No partner exists here. Both flags are set by hand and FakeLink takes the place of the
    // connection, which is enough for the dialog to reach MPReady.
    NetClient::isOtherInited = NetClient::isKing = true;
    test::FakeLink& link = test::FakeLink::install();
    player.waitFor("MPReady");
    int built = 0;
    for (int place = 0; place < MenuPacks::levelsPerPack; ++place) {
        // The button is named by its place in the pack, while the network message carries the
        // level's id. Whether the box is built is decided by the scene of that id.
        const int id = Game::MultiplayerLevelIndexes[place];
        const bool exists = Scenes::exists(Game::sceneOfPosition(id));
        built += exists ? 1 : 0;
        SceneObject* button = sight::findShown(fmt::format("LevelDialog/Level{}", place));
        ASSERT_NE(button, nullptr) << place;
        // A box that is not built yet is dimmed.
        EXPECT_EQ(button->get<ui::Image>()->color.a < 1, !exists) << place;
        if (exists) continue;
        // Neither its button nor the partner's word starts it.
        player.tapAt(*sight::pixelOn(*button));
        // The partner asks for the same unbuilt level. The two frames after it give the message
        // and the tap time to take effect before the checks that nothing started.
        link.arrive({NetPackageType::StartLevel, SerializedNetInt::write(NetInt{.number = id})});
        player.waitFrame();
        player.waitFrame();
        EXPECT_FALSE(Menu::instance->readyToStartGame) << place;
        // A refused tap must also stay silent on the link, or the partner would start a level that
        // this side does not.
        EXPECT_EQ(std::ranges::count(link.takeSentTypes(), NetPackageType::StartLevel), 0) << place;
    }
    // Without this the loop would also pass if no box were built at all.
    EXPECT_GE(built, 4);
    // Whatever was sent up to now is taken out and dropped, so the count below covers the tap
    // alone.
    link.takeSentTypes();
    // Place 6 is level 121 and must be built. Its tap selects the level, makes the menu ready and
    // sends StartLevel exactly once.
    player.tapAt(*sight::pixelOn(*sight::findShown("LevelDialog/Level6")));
    EXPECT_TRUE(Menu::instance->readyToStartGame);
    EXPECT_EQ(Game::currentSelectedLevel, 121);
    EXPECT_EQ(std::ranges::count(link.takeSentTypes(), NetPackageType::StartLevel), 1);
}

TEST(TableMenu, WithoutTheTableOffersNoTwoPlayerBoxes) {
    // The setup leaves Game::table alone; that is the difference from the test before, which finds
    // MpModeButton on the same path.
    Playthrough game({"LevelSelect"}, {}, [] { PlayerSave::current->tutorialFinished = true; });
    MenuVisitor player(game);
    player.waitForScene(Game::MenuSceneName);
    player.press("StartScreen/Play");
    player.waitFor("LevelSelectScreen");
    // Leaves time for a late button to appear before its absence is checked. Pack0 being shown
    // proves that the screen itself is there.
    player.wait(0.5f);
    EXPECT_TRUE(sight::findShown("LevelSelectScreen/Pack0"));
    EXPECT_FALSE(sight::findShown("MpModeButton"));
}

}  // namespace
}  // namespace hx

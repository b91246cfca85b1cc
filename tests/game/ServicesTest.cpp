/*
 * Checks achievements, signing in and out, and promotional downloads, both with the files they
 * leave and with the buttons they show. Tests on stored data give a Playthrough a scratch folder,
 * and ending one game and starting another on the same folder acts as a restart. The services keep
 * static state, so the download test clears it before and after and puts the server address back.
 */
#include "game/Services.h"

#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "framework/PlayerSave.h"
#include "game/AchievementBook.h"
#include "game/AchievementsScreen.h"
#include "game/Game.h"
#include "playtest/MenuVisitor.h"
#include "playtest/Sight.h"
#include "support/BoxGame.h"
#include "support/LocalHttpServer.h"
#include "support/ScratchFolder.h"

namespace hx {
namespace {

TEST(Services, AchievementsAndSigningOutSurviveARestart) {
    const ScratchFolder data;
    {
        // The inner scope ends the first game before the second one opens the same folder.
        const Playthrough firstRun({"Level51"}, data.path);
        Services::saveAchievement(Services::achievementFinishAllLevels);
        Services::logout();
        // Earned while signed out, so it is not recorded, and signing in later does not make up
        // for it.
        Services::saveAchievement(Services::achievementFinishAllEndings);
    }
    const Playthrough secondRun({"Level51"}, data.path);
    EXPECT_FALSE(Services::usingGooglePlayGameServices);
    Services::loginGooglePlay();
    EXPECT_EQ(PlayerSave::current->useGameServices, GameServicesState::GoolgePlayHasLoggedIn);
    EXPECT_TRUE(AchievementBook::has(Services::achievementFinishAllLevels));
    EXPECT_FALSE(AchievementBook::has(Services::achievementFinishAllEndings));
}

TEST(Services, AnAchievementThatCannotBeWrittenIsNotReportedAsSaved) {
    const ScratchFolder data;
    // A folder under the file's own name makes the write fail, and the folder inside it keeps it
    // from being removed as empty.
    std::filesystem::create_directories(data.path / AchievementBook::fileName / "in the way");
    const Playthrough game({"Level51"}, data.path);
    Services::saveAchievement(Services::achievementFinishAllLevels);
    EXPECT_TRUE(game.log.contains("Failed to save achievement FinishAllLevels!"));
    EXPECT_FALSE(AchievementBook::has(Services::achievementFinishAllLevels));
}

TEST(Services, TheAchievementsViewMarksWhatIsEarnedAndClosesOnTheBackKey) {
    BoxGame box;
    box.player.waitUntilFree();
    // The view's rows follow the order of this list, so entry 9 must light up Row9 and leave Row0
    // alone.
    Services::saveAchievement(Services::achievements[9]);
    box.player.press("OptionsButton");
    box.player.press("Achievements");
    EXPECT_TRUE(sight::findShown("Row9/Earned"));
    EXPECT_FALSE(sight::findShown("Row0/Earned"));
    EXPECT_THAT(ui::findProblems(*Scenes::find("achievementsScreen(Clone)")), testing::IsEmpty());

    box.player.pressBackKey();
    box.player.waitFrame();
    EXPECT_FALSE(AchievementsScreen::isOpen());
    // The back key closes just the topmost view; the options menu below it stays open.
    EXPECT_TRUE(Game::isAnyMenuOpen());
}

bool anyDownload() {
    return Services::coverPromo.imgRequest || Services::coverPromo.linksRequest ||
           Services::moreGamesPromo.imgRequest || Services::moreGamesPromo.linksRequest;
}

// The game names no store, and opens no connection, until a build gives it the addresses.
TEST(Services, WithoutAddressesTheStoreAndAccountButtonsAreHiddenAndNothingDownloads) {
    // The rest holds only for a build without addresses, so the test stops here if one is set.
    ASSERT_FALSE(Services::hasStoreLink1() || Services::hasStoreLink2() || Services::hasGameService());
    {
        // This game lives in its own scope, so it is gone before the box game below starts. The
        // request makes the menu open with the finish dialog.
        Playthrough game({"LevelSelect"}, {}, [] { Game::gameToMenu = {.gameFinishDialog = true}; });
        MenuVisitor player(game);
        player.leave("GameFinishDialog");
        player.waitFor("CrossPromo");
        EXPECT_FALSE(sight::findShown("StoreLink1"));
        EXPECT_FALSE(sight::findShown("StoreLink2"));
        EXPECT_FALSE(anyDownload());
    }
    BoxGame box;
    box.player.waitUntilFree();
    box.player.press("OptionsButton");
    box.player.press("Settings");
    ASSERT_TRUE(sight::findShown("SettingsScreen"));
    EXPECT_FALSE(sight::findShown("MoreGames1"));
    EXPECT_FALSE(sight::findShown("MoreGames2"));
    EXPECT_FALSE(sight::findShown("SignIn") || sight::findShown("SignOut"));
    EXPECT_FALSE(anyDownload());
}

TEST(Services, ThePromotionDownloadsFinishButNothingTakesThemUp) {
    // Declared first, so the server outlives the downloads that use it.
    const LocalHttpServer server({
        {std::string(Services::promoPicturePath), {.body = "picture"}},
        {std::string(Services::promoLinksPath), {.body = "https://example.org/"}},
    });
    // Drops requests left from earlier, so the update below starts all four anew against the local
    // server.
    Services::forget();
    // Setting an address returns the one before, which is kept to be put back at the end.
    const std::string setting = Services::setAddress("promoServer", server.address() + "/");
    Services::update();
    for (const Promo* promo : {&Services::coverPromo, &Services::moreGamesPromo}) {
        ASSERT_TRUE(promo->imgRequest && promo->linksRequest);
        EXPECT_EQ(waitForEnd(*promo->imgRequest), Download::State::Done);
        EXPECT_EQ(waitForEnd(*promo->linksRequest), Download::State::Done);
        EXPECT_EQ(std::string(promo->linksRequest->body().begin(), promo->linksRequest->body().end()),
                  "https://example.org/");
        // A further update after both downloads are done is the point where their content could be
        // taken up. The promotion must stay invalid and empty even then.
        Services::update();
        EXPECT_FALSE(promo->valid);
        EXPECT_TRUE(promo->img.empty() && promo->link.empty());
    }
    // Each of the two promotions fetches both paths, so each appears twice. The order is left
    // open, because the downloads overlap.
    EXPECT_THAT(server.requests(), testing::UnorderedElementsAre(Services::promoPicturePath, Services::promoPicturePath,
                                                                 Services::promoLinksPath, Services::promoLinksPath));
    Services::forget();
    Services::setAddress("promoServer", setting);
    EXPECT_FALSE(anyDownload());
}

}  // namespace
}  // namespace hx

/*
 * Plays the game for real and checks what Services leaves behind: stored achievements, the login
 * state, the achievements view and the store buttons. The first two tests give Playthrough a
 * ScratchFolder, so they can restart on the same data or spoil it beforehand. The other two drive
 * menus by button name and ask sight which objects are shown.
 */
#include "frontend/Services.h"

#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "frontend/AchievementBook.h"
#include "frontend/AchievementsScreen.h"
#include "game/Game.h"
#include "playtest/MenuVisitor.h"
#include "playtest/Sight.h"
#include "support/BoxGame.h"
#include "support/ScratchFolder.h"

namespace hx {
namespace {

TEST(Services, AchievementsAndSigningOutSurviveARestart) {
    const ScratchFolder data;
    {
        // The inner scope ends the first run before the second starts on the same folder, so the
        // second can know only what was written there.
        const Playthrough firstRun({"Level51"}, data.path);
        Services::saveAchievement(Services::achievementFinishAllLevels);
        Services::logout();
        // Saved while signed out, so it must still be absent after the later login.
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
    // A folder stands where the book's file belongs, so the file cannot be opened for writing. The
    // entry inside keeps the folder from being removed or replaced as an empty one.
    std::filesystem::create_directories(data.path / AchievementBook::fileName / "in the way");
    const Playthrough game({"Level51"}, data.path);
    Services::saveAchievement(Services::achievementFinishAllLevels);
    EXPECT_TRUE(game.log.contains("Failed to save achievement FinishAllLevels!"));
    EXPECT_FALSE(AchievementBook::has(Services::achievementFinishAllLevels));
}

TEST(Services, TheAchievementsViewMarksWhatIsEarnedAndClosesOnTheBackKey) {
    BoxGame box;
    box.player.waitUntilFree();
    Services::saveAchievement(Services::achievements[9]);
    box.player.press("OptionsButton");
    box.player.press("Achievements");
    EXPECT_TRUE(sight::findShown("Row9/Earned"));
    EXPECT_FALSE(sight::findShown("Row0/Earned"));
    EXPECT_THAT(ui::findProblems(*Scenes::find("achievementsScreen(Clone)")), testing::IsEmpty());

    // Back closes one layer: the achievements view goes, and the options menu under it stays open.
    box.player.pressBackKey();
    box.player.waitFrame();
    EXPECT_FALSE(AchievementsScreen::isOpen());
    EXPECT_TRUE(Game::isAnyMenuOpen());
}

// The game names no store, and opens no connection, until a build gives it the addresses.
TEST(Services, WithoutAddressesTheStoreButtonsAreHidden) {
    // In a build that has addresses the test stops here, since its expectations hold only without
    // them.
    ASSERT_FALSE(Services::hasStoreLink1() || Services::hasStoreLink2());
    {
        Playthrough game({"LevelSelect"}, {}, [] { Game::gameToMenu = {.gameFinishDialog = true}; });
        MenuVisitor player(game);
        player.leave("GameFinishDialog");
        // The screen that would hold the buttons must be up first; otherwise their absence would
        // prove nothing. The same goes for SettingsScreen below.
        player.waitFor("CrossPromo");
        EXPECT_FALSE(sight::findShown("StoreLink1"));
        EXPECT_FALSE(sight::findShown("StoreLink2"));
    }
    BoxGame box;
    box.player.waitUntilFree();
    box.player.press("OptionsButton");
    box.player.press("Settings");
    ASSERT_TRUE(sight::findShown("SettingsScreen"));
    EXPECT_FALSE(sight::findShown("MoreGames1"));
    EXPECT_FALSE(sight::findShown("MoreGames2"));
}

}  // namespace
}  // namespace hx

/*
 * Stands in for an online game service with local means: signing in sets a flag and stores the
 * choice in the player's save, and achievements go to the AchievementBook. The stored choice
 * steers init at the next start. Log lines pass through log, which collects them for the view that
 * onGUI shows. Store links come from a file and count as absent while their address is empty.
 */
#include "frontend/Services.h"

#include <fmt/core.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "frontend/AchievementBook.h"
#include "frontend/AchievementsScreen.h"
#include "frontend/Localization.h"
#include "frontend/PlayerSave.h"
#include "game/Game.h"

namespace hx {
namespace {

Ref<SceneObject> logView;

/// An address from assets/links.txt; empty when it is not set.
const std::string& address(const std::string& key) {
    // Read once, at the first call, and kept until the process ends; forget does not clear it. A
    // file that is absent or does not parse gives an empty dictionary, so every link then counts
    // as not set.
    static Localization::Dictionary links = [] {
        const Bytes file = Assets::tryRead("links.txt").value_or(Bytes());
        const auto parsed = Localization::parseYaml(std::string(file.begin(), file.end()), "links");
        return parsed.value_or(Localization::Dictionary());
    }();
    return links[key];
}

void openLink(const std::string& url) {
    if (!url.empty() && !Platform::openUrl(url)) Log::warning("Could not open {}", url);
}

/// The local service never refuses a player.
void setSignedIn(bool signedIn) {
    Services::usingGooglePlayGameServices = signedIn;
    PlayerSave::current->useGameServices =
        signedIn ? GameServicesState::GoolgePlayHasLoggedIn : GameServicesState::GoolgePlayDeclinedToLogin;
    PlayerSave::flush();
}

}  // namespace

void Services::init() {
    if (inited) return;
    log("Services init!");
    // Only a stored refusal keeps the player signed out; any other state signs in and is saved as
    // such.
    if (PlayerSave::current->useGameServices == GameServicesState::GoolgePlayDeclinedToLogin) {
        log("GameServicesState.GoolgePlayDeclinedToLogin");
    } else {
        setSignedIn(true);
        log("Login successful!");
    }
    inited = true;
}

void Services::loginGooglePlay() {
    Log::message("Google Play Game Services: Starting Login");
    // Comes before the two checks, because saveAchievement drops whatever it is given while signed
    // out.
    setSignedIn(true);
    Log::message("Google Play Game Services: Login successful!");
    Game::checkForAllGems();
    Game::checkForAllCages();
}

void Services::logout() {
    Log::warning("Logged out of GPG");
    // Also stored as a refusal, so a later init does not sign the player in again.
    setSignedIn(false);
}

void Services::saveAchievement(std::string_view achievement) {
    Log::message("Trying to save: {}", achievement);
    if (!usingGooglePlayGameServices) return;
    if (AchievementBook::add(achievement)) {
        log(fmt::format("Achievement {} saved successfully!", achievement));
    } else {
        log(fmt::format("Failed to save achievement {}!", achievement));
    }
}

void Services::showAchievementsUI() {
    Log::message("showing achievement UI");
    AchievementsScreen::open();
}

bool Services::hasStoreLink1() {
    return !address("storeLink1").empty();
}

bool Services::hasStoreLink2() {
    return !address("storeLink2").empty();
}

void Services::openStoreLink1() {
    openLink(address("storeLink1"));
}

void Services::openStoreLink2() {
    openLink(address("storeLink2"));
}

void Services::log(std::string_view line) {
    // Lines that arrive while the screen log is off are not collected, so switching it on later
    // does not bring them back.
    if (showLogOnScreen) logData.append(line).push_back('\n');
    if (showLogInConsole) Log::write(LogLevel::Message, line);
}

void Services::onGUI() {
    // The view is made when first wanted; after that it is only shown or hidden.
    if (showLogOnScreen && !logView) logView = Scenes::instantiateTemplate("serviceLog");
    if (!logView) return;
    logView->setActive(showLogOnScreen);
    logView->getInChildren<ui::Text>()->text = logData;
}

void Services::forget() {
    inited = usingGooglePlayGameServices = showLogOnScreen = false;
    showLogInConsole = true;
    logData.clear();
    AchievementBook::forget();
}

}  // namespace hx

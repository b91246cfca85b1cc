/*
 * Provides sign-in, achievements, store links and promotions from local means. Being signed in is
 * a flag mirrored in the player's save, achievements go to `AchievementBook`, and addresses come
 * from links.txt. Most entry points first call `firstUse`, which starts the promotion downloads
 * once if a server is set. `init` signs the player in unless the save says they declined, and
 * `saveAchievement` works only while signed in. `forget` returns this state to its beginning, so
 * that the next call starts afresh.
 */
#include "game/Services.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "game/AchievementBook.h"
#include "game/AchievementsScreen.h"
#include "game/Game.h"

namespace hx {
namespace {

Ref<SceneObject> logView;
bool promotionsStarted = false;

Localization::Dictionary& links() {
    // The file is read once, on the first lookup; after that only `setAddress` changes the table.
    // When reading throws a `FormatError`, `file` stays empty and the game goes on without
    // addresses from it.
    static Localization::Dictionary links = [] {
        constexpr std::uintmax_t largestFile = 64 * 1024;
        Bytes file;
        try {
            file = Assets::tryRead("links.txt", largestFile).value_or(Bytes());
        } catch (const FormatError& error) {
            Log::error("The addresses in {} cannot be used: {}", Assets::path("links.txt").string(), error.what());
        }
        const auto parsed = Localization::parseYaml(std::string(file.begin(), file.end()), "links");
        return parsed.value_or(Localization::Dictionary());
    }();
    return links;
}

/// An address from assets/links.txt; empty when it is not set.
const std::string& address(const std::string& key) {
    return links()[key];
}

void startDownloads(Promo& promo, const std::string& server) {
    // Assigning a new request destroys the one the promotion held before.
    promo.imgRequest = std::make_unique<Download>(server + std::string(Services::promoPicturePath));
    promo.linksRequest = std::make_unique<Download>(server + std::string(Services::promoLinksPath));
}

/// What the class does when it is first used. With no server set, nothing goes online.
void firstUse() {
    if (promotionsStarted) return;
    // Set before the server is looked up, so an empty address is not tried again until `forget`. A
    // server given through `setAddress` must therefore be in place before the first call that
    // leads here.
    promotionsStarted = true;
    Services::coverPromo = {};
    Services::moreGamesPromo = {};
    // A copy, because the trailing slashes are cut from it while the stored address keeps them.
    std::string server = address("promoServer");
    if (server.empty()) return;
    while (server.ends_with('/')) server.pop_back();
    startDownloads(Services::coverPromo, server);
    startDownloads(Services::moreGamesPromo, server);
}

void openLink(const std::string& url) {
    if (!url.empty() && !Platform::openUrl(url)) Log::warning("Could not open {}", url);
}

/// The local service never refuses a player.
void setSignedIn(bool signedIn) {
    // The flag and the saved state change together: `saveAchievement` goes by the flag, `init` by
    // the save.
    Services::usingGooglePlayGameServices = signedIn;
    PlayerSave::current->useGameServices =
        signedIn ? GameServicesState::GoolgePlayHasLoggedIn : GameServicesState::GoolgePlayDeclinedToLogin;
    PlayerSave::flush();
}

}  // namespace

void Services::init() {
    firstUse();
    if (inited) return;
    log("Services init!");
    // A player who declined or logged out earlier is not signed in again here. Either way `inited`
    // is set, so a repeated call does nothing more.
    if (PlayerSave::current->useGameServices == GameServicesState::GoolgePlayDeclinedToLogin) {
        log("GameServicesState.GoolgePlayDeclinedToLogin");
    } else {
        setSignedIn(true);
        log("Login successful!");
    }
    inited = true;
}

void Services::loginGooglePlay() {
    firstUse();
    Log::message("Google Play Game Services: Starting Login");
    setSignedIn(true);
    Log::message("Google Play Game Services: Login successful!");
    // The checks come after the sign-in, because `saveAchievement` drops whatever reaches it while
    // the player is signed out.
    Game::checkForAllGems();
    Game::checkForAllCages();
}

void Services::logout() {
    firstUse();
    Log::warning("Logged out of GPG");
    // This also stores the refusal, which the next `init` respects until the player logs in again.
    setSignedIn(false);
}

void Services::saveAchievement(std::string_view achievement) {
    firstUse();
    Log::message("Trying to save: {}", achievement);
    // An achievement earned while signed out is not queued, only logged as tried.
    if (!usingGooglePlayGameServices) return;
    if (AchievementBook::add(achievement)) {
        log(fmt::format("Achievement {} saved successfully!", achievement));
    } else {
        log(fmt::format("Failed to save achievement {}!", achievement));
    }
}

void Services::showAchievementsUI() {
    firstUse();
    Log::message("showing achievement UI");
    AchievementsScreen::open();
}

bool Services::hasStoreLink1() {
    firstUse();
    return !address("storeLink1").empty();
}

bool Services::hasStoreLink2() {
    firstUse();
    return !address("storeLink2").empty();
}

bool Services::hasGameService() {
    // Asked without `firstUse`, so this question alone starts no download.
    return !address("gameService").empty();
}

void Services::openStoreLink1() {
    firstUse();
    openLink(address("storeLink1"));
}

void Services::openStoreLink2() {
    firstUse();
    openLink(address("storeLink2"));
}

void Services::log(std::string_view line) {
    firstUse();
    // The two outputs are independent: a line can go to the screen's text, the console, both or
    // neither. The screen's text keeps its lines until `forget`.
    if (showLogOnScreen) logData.append(line).push_back('\n');
    if (showLogInConsole) Log::write(LogLevel::Message, line);
}

void Services::update() {
    firstUse();
}

void Services::onGUI() {
    firstUse();
    // The view is made only when the log is first wanted on screen. Later it is switched on and
    // off, so this must run on with the log turned off for the view to disappear.
    if (showLogOnScreen && !logView) logView = Scenes::instantiateTemplate("serviceLog");
    if (!logView) return;
    logView->setActive(showLogOnScreen);
    logView->getInChildren<ui::Text>()->text = logData;
}

void Services::forget() {
    // The addresses are kept, including those from `setAddress`. An existing log view is kept too,
    // and the next `onGUI` hides it.
    inited = usingGooglePlayGameServices = showLogOnScreen = false;
    showLogInConsole = true;
    logData.clear();
    coverPromo = {};
    moreGamesPromo = {};
    promotionsStarted = false;
    AchievementBook::forget();
}

std::string Services::setAddress(const std::string& key, std::string value) {
    // The old value is returned so that the caller can put it back; it is empty if the key was not
    // set.
    return std::exchange(links()[key], std::move(value));
}

}  // namespace hx

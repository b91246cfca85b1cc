/*
 * Carries out presses on the menu's option, account and promotion buttons, mostly by passing them
 * on to Game, Audio and Services. findSettingsObjects has to run before the rest, since
 * startSettings, showServiceButtons and showPromotions use the objects that it looks up without
 * checking them. The save decides the vibration label, the next quality level and which account
 * buttons are shown. The promotions are filled in separately by showPromotions, which can be
 * called again until they have become valid.
 */
#include "frontend/menu/MenuSettings.h"

#include "engine/platform/Platform.h"
#include "engine/scene/RenderSettings.h"
#include "engine/ui/Actions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Haptics.h"
#include "framework/Localization.h"
#include "frontend/menu/Menu.h"
#include "game/Game.h"
#include "game/Services.h"

namespace hx {
namespace {

// Until the promotion is valid, a press does nothing.
void openLinkOf(const Promo& promo) {
    if (promo.valid) Platform::openUrl(promo.link);
}

/// True when the image has got its picture just now.
bool fillIn(ui::Image& image, const Promo& promo) {
    // An image that already has a picture is left alone, so a repeated call changes nothing and
    // returns false.
    if (!promo.valid || !image.picture().empty()) return false;
    image.setPicture(promo.img);
    image.color = Color(1);
    return true;
}

}  // namespace

HX_UI_OPERATIONS(Menu, buttonClick, ToggleMusic, ToggleSound, toggleHapticFeedback, CycleGraphicsQualityLevel,
                 ShowAchievements, googlePlayServicesLogin, googlePlayServicesLogout, RateGame, openPromoLink,
                 openMoreGamesPromoLink, openCrossPromoLink, openCrossPromoLink2);

void MenuSettings::findSettingsObjects(const SceneObject& menu) {
    qualityButton = menu.require("QualityButton");
    hapticFeedback = menu.require<ui::Text>("HapticFeedback/Label");
    // Sought in the whole world, while the other objects are sought below the menu.
    postProcessLayer = Scenes::world().require("PostProcessVolumes");
    buttonGooglePlayServicesLogin = menu.require("SignIn");
    buttonGooglePlayServicesLogout = menu.require("SignOut");
    buttonAchievements = menu.require("Achievements");
    moreGamesButton = menu.require("MoreGamesButton");
    coverPromo = menu.require<ui::Image>("CoverPromo");
    moreGamesPromo = menu.require<ui::Image>("MoreGamesPromo");
}

void MenuSettings::startSettings() {
    applyGraphicsQualityLevel();
    qualityButton->setActive(!Game::isLowQualityDevice());
    hapticFeedback->object().parent()->setActive(Haptics::isSupported());
    labelHapticFeedback();
    // Stays hidden until showPromotions has a picture for it.
    moreGamesButton->setActive(false);
    // Names are compared over the visited tree, so several links of one name are all switched.
    Menu::instance->object().visit([](SceneObject& object) {
        if (object.name == "StoreLink1") object.setActive(Services::hasStoreLink1());
        if (object.name == "StoreLink2") object.setActive(Services::hasStoreLink2());
    });
}

void MenuSettings::buttonClick() {
    Game::instance->buttonClick();
}

void MenuSettings::ToggleMusic() {
    Audio::toggleSoundtrack();
}

void MenuSettings::ToggleSound() {
    Audio::toggleSfxs();
}

void MenuSettings::toggleHapticFeedback() {
    Game::instance->toggleHapticFeedback();
    // Comes after the toggle, because the label is chosen from the save's current value.
    labelHapticFeedback();
}

void MenuSettings::labelHapticFeedback() {
    hapticFeedback->text = Localization::lookupInDictionary(PlayerSave::current->hapticFeedback ? "hapticFeedbackOn"
                                                                                                : "hapticFeedbackOff");
}

void MenuSettings::CycleGraphicsQualityLevel() {
    // The level goes round: with a presetCount of 3, levels 0, 1 and 2 lead to 1, 2 and 0. A saved
    // -5 gives -4 % 3 = -1, which is then raised to 0.
    const int next = (PlayerSave::current->qualityLevel + 1) % Quality::presetCount;
    // A damaged record may hold a negative level.
    Game::SetQualityLevel(static_cast<GraphicsQualityLevel>(std::max(next, 0)));
    // The button's text is not set here, as OptionsScreen reads the level from the save in every
    // update.
    applyGraphicsQualityLevel();
}

void MenuSettings::applyGraphicsQualityLevel() {
    Game::instance->applyGraphicsQualityLevel();
    // Comes last, so that the layer ends up off in the menu whichever level has just been applied.
    postProcessLayer->setActive(false);
}

void MenuSettings::ShowAchievements() {
    Services::showAchievementsUI();
}

void MenuSettings::googlePlayServicesLogin() {
    Services::loginGooglePlay();
    buttonClick();
}

void MenuSettings::googlePlayServicesLogout() {
    Services::logout();
    buttonClick();
}

// Signing in and signing out are never offered together, and neither is offered without a game
// service. The achievements button depends on the signed-in state alone.
void MenuSettings::showServiceButtons() {
    const bool signedIn = PlayerSave::current->useGameServices == GameServicesState::GoolgePlayHasLoggedIn;
    buttonGooglePlayServicesLogin->setActive(Services::hasGameService() && !signedIn);
    buttonGooglePlayServicesLogout->setActive(Services::hasGameService() && signedIn);
    buttonAchievements->setActive(signedIn);
}

void MenuSettings::openPromoLink() {
    openLinkOf(Services::coverPromo);
}

void MenuSettings::openMoreGamesPromoLink() {
    openLinkOf(Services::moreGamesPromo);
}

void MenuSettings::openCrossPromoLink() {
    Services::openStoreLink1();
}

void MenuSettings::openCrossPromoLink2() {
    Services::openStoreLink2();
}

void MenuSettings::showPromotions() {
    fillIn(*coverPromo, Services::coverPromo);
    // The button is revealed only by the call that fills in the picture. Earlier calls leave it
    // hidden, and later ones return here with it already shown.
    if (!fillIn(*moreGamesPromo, Services::moreGamesPromo)) return;
    moreGamesPromo->keepAspect = true;
    moreGamesButton->setActive(true);
}

}  // namespace hx

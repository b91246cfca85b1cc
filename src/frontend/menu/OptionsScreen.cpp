/*
 * Copies the sound, music and quality settings into their icons and text on every update, so
 * whoever changes a setting need not tell this screen. The objects found on waking must exist
 * before the first update.
 */
#include "frontend/menu/OptionsScreen.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/Audio.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"

namespace hx {
namespace {

/// The icons are U+F028 and U+F026.
void showSwitch(ui::Text& icon, bool on) {
    icon.text = on ? "volume_up" : "volume_off";
    // Set silently, so that showing the state does not act like a press and switch the setting
    // again.
    icon.object().getInParents<ui::Toggle>()->setOnSilently(on);
}

std::string_view qualityName(int level) {
    constexpr std::array<std::string_view, 3> keys{"qualityLow", "qualityMid", "qualityHigh"};
    // A level outside the three names, as a damaged save may hold, gets a plain word instead of
    // reading past the array.
    if (level < 0 || level >= std::ssize(keys)) return "Quality";
    return Localization::lookupInDictionary(keys[level]);
}

}  // namespace

HX_SCRIPT(OptionsScreen);

void OptionsScreen::onAwake() {
    SoundIcon = object().require<ui::Text>("Sound/Icon");
    MusicIcon = object().require<ui::Text>("Music/Icon");
    qualityText = object().require<ui::Text>("QualityButton/Label");
}

void OptionsScreen::onUpdate() {
    showSwitch(*SoundIcon, Audio::sfxsOn);
    showSwitch(*MusicIcon, Audio::soundtrackOn);
    qualityText->text = qualityName(PlayerSave::current->qualityLevel);
}

}  // namespace hx

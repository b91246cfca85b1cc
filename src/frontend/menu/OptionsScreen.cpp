#include "frontend/menu/OptionsScreen.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "framework/Audio.h"
#include "frontend/Localization.h"
#include "frontend/PlayerSave.h"

namespace hx {
namespace {

/// The icon font's names for U+F028 and U+F026.
std::string_view loudspeaker(bool on) {
    return on ? "volume_up" : "volume_off";
}

std::string_view qualityName(int level) {
    constexpr std::array<std::string_view, 3> keys{"qualityLow", "qualityMid", "qualityHigh"};
    if (level < 0 || level >= std::ssize(keys)) return "Quality";
    return Localization::lookupInDictionary(keys[level]);
}

}  // namespace

HX_SCRIPT(OptionsScreen);

void OptionsScreen::onAwake() {
    SoundIcon = object().require<ui::Text>("SoundIcon");
    MusicIcon = object().require<ui::Text>("MusicIcon");
    qualityText = object().require<ui::Text>("QualityButton/Label");
}

void OptionsScreen::onUpdate() {
    SoundIcon->text = loudspeaker(Audio::sfxsOn);
    MusicIcon->text = loudspeaker(Audio::soundtrackOn);
    qualityText->text = qualityName(PlayerSave::current->qualityLevel);
}

}  // namespace hx

/*
 * Keeps the chosen graphics level in the save record and carries it out in the scene. The save is
 * the one source of truth: applyGraphicsQualityLevel takes no level but reads the saved one back,
 * so a change must be saved first and applied after, as CycleGraphicsQualityLevel does.
 * findQualityObjects has to run before applying, because the label of the quality button is
 * required.
 */
#include "game/GameQuality.h"

#include <cctype>

#include "engine/platform/Platform.h"
#include "engine/scene/PostProcessVolume.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/PlayerSave.h"
#include "game/CustomSizeRenderTarget.h"

namespace hx {

namespace {

constexpr std::array<std::string_view, Quality::presetCount> LEVEL_LABELS{"qualityLow", "qualityMid", "qualityHigh"};
// Written in lower case because isLowQualityDevice lowers the device name before it searches.
constexpr std::array<std::string_view, 6> WEAK_CHIPS{"mali-t720", "mali-t760", "mali-t820",
                                                     "mali-t830", "mali-t860", "mali-t880"};

}  // namespace

void GameQuality::findQualityObjects(SceneObject& controller) {
    qualityButton = controller.require("QualityButton");
    // The order of this walk matters: the volume at index i is the one enabled for level i.
    controller.require("PostProcessVolumes")->forEach<PostProcessVolume>([this](PostProcessVolume& volume) {
        postProcessVolumes.emplace_back(&volume);
    });
    aboveLow = Scenes::world().findDescendant("AboveLow");
    highOnly = Scenes::world().findDescendant("HighOnly");
}

GraphicsQualityLevel GameQuality::savedQualityLevel() {
    // A number outside the presets reads as the nearest end, which keeps it a valid index into
    // LEVEL_LABELS.
    return static_cast<GraphicsQualityLevel>(
        std::clamp<int>(PlayerSave::current->qualityLevel, 0, Quality::presetCount - 1));
}

void GameQuality::SetQualityLevel(GraphicsQualityLevel level) {
    PlayerSave::current->qualityLevel = static_cast<int16_t>(level);
    PlayerSave::flush();
}

void GameQuality::CycleGraphicsQualityLevel() {
    // The remainder leads from the last level back to 0, so one button reaches all levels.
    SetQualityLevel(
        static_cast<GraphicsQualityLevel>((static_cast<int>(savedQualityLevel()) + 1) % Quality::presetCount));
    applyGraphicsQualityLevel();
    PlayerSave::flush();
}

void GameQuality::applyGraphicsQualityLevel() {
    const int level = static_cast<int>(savedQualityLevel());
    RenderSettings::setQualityPreset(level);
    for (int i = 0; i < std::ssize(postProcessVolumes); ++i) {
        if (postProcessVolumes[i]) postProcessVolumes[i]->setEnabled(i == level);
    }
    if (aboveLow) aboveLow->setActive(level != static_cast<int>(GraphicsQualityLevel::Low));
    if (highOnly) highOnly->setActive(level == static_cast<int>(GraphicsQualityLevel::High));
    CustomSizeRenderTarget::screenPercentage = CustomSizeRenderTarget::screenScaleForQualityLevel(level);
    // The hook is null until it is set, and then the room is left as it is.
    if (applyToRoom) applyToRoom(savedQualityLevel());
    qualityButton->require<ui::Text>("Label")->text = Localization::lookupInDictionary(LEVEL_LABELS[level]);
}

bool GameQuality::isLowQualityDevice() {
    std::string name = Platform::graphics.deviceName;
    // std::tolower is undefined for negative values, which a plain char can hold, hence the
    // unsigned char.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto isNamed = [&](std::string_view chip) { return name.find(chip) != std::string::npos; };
    // The chip may stand anywhere in the name, so "Mali-T760 MP8" matches "mali-t760". A device
    // without compute shaders counts as low whatever its name.
    return std::ranges::any_of(WEAK_CHIPS, isNamed) || !Platform::graphics.computeShaders;
}

}  // namespace hx

/*
 * Backs developer controls that change render settings and hide scenery, and counts frames for a
 * rate display. The quality setters write to the shared RenderSettings and then call refresh,
 * which takes the labels from there, so the panel keeps no copy of its own. The performance tester
 * reads names first and resolves them in onStart; until then its groups are empty and Toggle
 * changes nothing.
 */
#include "game/debug/Testers.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Actions.h"
#include "engine/ui/Text.h"

namespace hx {

HX_SCRIPT(QualityTester);
HX_SCRIPT(PerformanceTester);

HX_UI_OPERATIONS(QualityTester, toggleOptionsPanel, setAaTo, setTexTo, setShadowsTo, togglePost, setPostAaTo,
                 togglePostBloom, togglePostLut, togglePostVignette);
HX_UI_OPERATIONS(PerformanceTester, Toggle);

void QualityTester::read(const Data& data) {
    data.read("fpsMeasurePeriod", fpsMeasurePeriod);
}

void QualityTester::onAwake() {
    optionsPanel = object().require("OptionsPanel");
    fpsText = object().require<ui::Text>("FpsText");
    aaText = object().require<ui::Text>("AaText");
    texText = object().require<ui::Text>("TexText");
    shText = object().require<ui::Text>("ShText");
}

void QualityTester::onUpdate() {
    ++fpsAccumulator;
    if (Time::real() <= fpsNextPeriod) return;
    // With the default period of 0.5 seconds, 30 counted frames show as 60. The exchange also
    // starts the next count at 0.
    currentFps = static_cast<int>(static_cast<float>(std::exchange(fpsAccumulator, 0)) / fpsMeasurePeriod);
    fpsText->text = fmt::format("{} FPS", currentFps);
    // The deadline moves on by a whole period, not from the present time, so one late frame does
    // not shift those after it.
    fpsNextPeriod += fpsMeasurePeriod;
}

void QualityTester::toggleOptionsPanel() {
    optionsPanel->setActive(!optionsPanel->activeSelf());
    refresh();
}

void QualityTester::setAaTo(int level) {
    RenderSettings::quality.antiAliasing = level;
    refresh();
}

void QualityTester::setTexTo(int level) {
    RenderSettings::quality.textureLimit = level;
    refresh();
}

void QualityTester::setShadowsTo(int level) {
    using enum ShadowQuality;
    RenderSettings::quality.shadows = level == 0 ? Off : level == 1 ? Hard : Soft;
    refresh();
}

void QualityTester::refresh() {
    static constexpr std::array textureSizes{"Max", "1/2", "1/4", "1/8"};
    static constexpr std::array shadowKinds{"Off", "Hard", "Soft"};
    const Quality& quality = RenderSettings::quality;
    aaText->text = std::to_string(quality.antiAliasing);
    // Only the label is capped here: a limit of 5 reads "1/8".
    texText->text = textureSizes[std::min(static_cast<size_t>(quality.textureLimit), textureSizes.size() - 1)];
    // The enum's value serves as the index, so the labels must keep the order of ShadowQuality.
    shText->text = shadowKinds[static_cast<size_t>(quality.shadows)];
}

void PerformanceTester::read(const Data& data) {
    // A group's place in groupNames is the number that Toggle takes: 0 for birds, 4 for terrain.
    for (size_t group = 0; group < groupNames.size(); ++group) data.read(groupNames[group], members[group]);
}

void PerformanceTester::onStart() {
    for (size_t group = 0; group < groupNames.size(); ++group) {
        // A name listed twice in a group would be flipped twice by Toggle and end as it began.
        for (const std::string& name : members[group]) gameObjects[group].emplace_back(Scenes::world().require(name));
    }
}

void PerformanceTester::Toggle(int num) {
    if (num < 0 || num >= std::ssize(gameObjects)) return;
    for (SceneObject* member : gameObjects[num]) {
        // Each object flips its own state, so a group that is partly hidden stays mixed.
        if (member) member->setActive(!member->activeSelf());
    }
}

}  // namespace hx

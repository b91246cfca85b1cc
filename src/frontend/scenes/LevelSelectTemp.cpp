/*
 * Fills a list with one button for each scene of the build from index 1 on, labelled with index
 * and name, by copying a template button.
 */
#include "frontend/scenes/LevelSelectTemp.h"

#include <fmt/core.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/LevelRegistry.h"

namespace hx {

HX_SCRIPT(LevelSelectTemp);
HX_UI_OPERATIONS(LevelSelectTemp, BackToMenu);

void LevelSelectTemp::BackToMenu() {
    Scenes::load(LevelRegistry::MenuSceneName);
}

void LevelSelectTemp::onAwake() {
    SceneObject& levelButton = *object().require("LevelButton");
    for (int index = 1; index < Scenes::buildCount(); ++index) {
        SceneObject& button = *levelButton.clone(levelButton.parent());
        button.name = Scenes::nameAt(index) + "Button";
        button.getInChildren<ui::Text>()->text = fmt::format("{}\n({})", index, Scenes::nameAt(index));
        // The index is captured by value, since the press comes after the loop variable is gone.
        button.get<ui::Button>()->onClick.add([index] { Scenes::load(index); });
    }
    // Hidden last, so the copies are made while the template is still shown.
    levelButton.setActive(false);
}

}  // namespace hx

/*
 * Switching the object on hides the two parts found in onAwake, tells BoxClown to continue, and
 * switches the object off again, all within onEnable.
 */
#include "frontend/GameEndScreen.h"

#include "boxgame/BoxClown.h"
#include "engine/scene/ComponentRegistry.h"

namespace hx {

void GameEndScreen::onAwake() {
    selectionScreen = object().require("selectionScreen");
    backButton = object().require("backButton");
}

void GameEndScreen::onEnable() {
    selectionScreen->setActive(false);
    backButton->setActive(false);
    BoxClown::OnGameOverContinue();
    object().setActive(false);
}

HX_SCRIPT(GameEndScreen);

}  // namespace hx

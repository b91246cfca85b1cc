/*
 * Gives the debug buttons their effect by changing the player's save record in memory and then
 * flushing it. Without the flush a change would stay in memory until something else saved.
 * loadSceneList alone leaves the record as it is and goes to another scene.
 */
#include "frontend/menu/MenuDebug.h"

#include "engine/ui/Actions.h"
#include "framework/PlayerSave.h"
#include "frontend/menu/Menu.h"
#include "frontend/scenes/LevelSelectTemp.h"

namespace hx {

HX_UI_OPERATIONS(Menu, DebugUnlockAllLevels, DebugUnlockAllIngredients, DebugUnlockAllButOneGem,
                 DebugUnlockAllButOneLevel, DebugUnlockAll, DebugClearAll, DebugSetModeAsNormal, loadSceneList);

void MenuDebug::DebugUnlockAllLevels() {
    PlayerSave::unlockAllLevels();
    PlayerSave::flush();
}

void MenuDebug::DebugUnlockAllIngredients() {
    PlayerSave::current->secretIngredientsCollected.fill(1);
    PlayerSave::flush();
}

void MenuDebug::DebugUnlockAllButOneGem() {
    // Fills from the front and stops one short: with a maximum of 10, entries 0 to 8 become 1. The
    // last entry is not cleared, so one already collected stays collected.
    std::fill_n(PlayerSave::current->gemsCollected.begin(), PlayerSave::getMaxGemCount() - 1, 1);
    PlayerSave::flush();
}

void MenuDebug::DebugUnlockAllButOneLevel() {
    std::fill_n(PlayerSave::current->levelsFinished.begin(), PlayerSave::getMaxLevelCount() - 1, 1);
    PlayerSave::flush();
}

void MenuDebug::DebugUnlockAll() {
    PlayerSave::finishAllProgress();
    PlayerSave::flush();
}

void MenuDebug::DebugClearAll() {
    PlayerSave::clearAllProgress();
    PlayerSave::flush();
}

void MenuDebug::DebugSetModeAsNormal() {
    PlayerSave::current->gameMode = GameMode::Normal;
    PlayerSave::flush();
}

void MenuDebug::loadSceneList() {
    Scenes::load(LevelSelectTemp::sceneName);
}

}  // namespace hx

#pragma once

namespace hx {

/// The menu's buttons under `--debug`. Each that changes the save record writes it.
struct MenuDebug {
    static void DebugUnlockAllLevels();
    static void DebugUnlockAllIngredients();
    static void DebugUnlockAllButOneGem();
    static void DebugUnlockAllButOneLevel();
    static void DebugUnlockAll();
    static void DebugClearAll();
    static void DebugSetModeAsNormal();
    static void loadSceneList();
};

}  // namespace hx

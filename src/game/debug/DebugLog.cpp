/*
 * Copies the registry's selected level and current puzzle into the component's own fields at every
 * update.
 */
#include "game/debug/DebugLog.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/LevelRegistry.h"

namespace hx {

HX_SCRIPT(DebugLog);
HX_SCRIPT(DebugFeatures);

void DebugLog::onUpdate() {
    lastCurrentLevel = LevelRegistry::currentSelectedLevel;
    lastCurrentPuzzle = LevelRegistry::currentPuzzle;
}

}  // namespace hx

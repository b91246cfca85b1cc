/*
 * Registers two scene scripts and fills the number that each holds from the scene's data.
 */
#include "framework/SceneComponents.h"

#include "engine/core/Data.h"
#include "engine/scene/ComponentRegistry.h"

namespace hx {

HX_SCRIPT(LevelObjectId);
HX_SCRIPT(LevelContainer);

void LevelObjectId::read(const Data& data) {
    data.read("id", id);
}

void LevelContainer::read(const Data& data) {
    data.read("levelId", levelId);
}

}  // namespace hx

#include "levels/cage/frame/NewSpellNotice.h"

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "game/Game.h"

namespace hx {
namespace {

/// The order of `Game::newSpellShown`.
constexpr std::array notices{GestureType::Reveal, GestureType::Fire, GestureType::Unlock, GestureType::Freeze,
                             GestureType::Force};

}  // namespace

// The save does not record finished cages, so the notice comes in every play.
void NewSpellNotice::process() {
    if (showedSpellLearned || !Game::isZoomCamera(camera)) return;
    Game& game = *Game::instance;
    if (!LevelBase::closeEnough(game.sceneCamera->object().position(), LevelBase::getPosition(camera))) return;
    game.newSpellShown.at(std::ranges::find(notices, spell) - notices.begin()) = true;
    showedSpellLearned = true;
}

}  // namespace hx

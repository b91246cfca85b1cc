#include "frontend/Process.h"

#include "boxgame/HexcrateUtils.h"
#include "engine/Engine.h"
#include "engine/scene/RenderSettings.h"
#include "framework/Audio.h"
#include "framework/LevelBase.h"
#include "framework/Notices.h"
#include "framework/PlayerSave.h"
#include "framework/WalkthroughSystem.h"
#include "frontend/menu/Menu.h"
#include "game/Game.h"
#include "game/Services.h"
#include "network/NetClient.h"
#include "network/TableSettings.h"
#include "network/TarnAR.h"

namespace hx {

void resetProcess(uint64_t seed) {
    // The scene goes first, while all that its components may use on their way out is still there.
    Engine::reset(seed);
    RenderSettings::quality = {};
    RenderSettings::sceneRect = {0, 0, 1, 1};

    Audio::forget();
    WalkthroughSystem::destroy();
    LevelBase::forget();
    Game::forget();
    NetClient::forget();
    TarnAR::forget();
    HexcrateUtils::forget();
    Services::forget();
    Menu::forget();
    PlayerSave::forget();
    Notices::forget();
    TableSettings::current = {};
}

}  // namespace hx

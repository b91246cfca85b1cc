#pragma once

#include <functional>

#include "boxgame/HexcrateUtils.h"
#include "engine/core/Time.h"
#include "framework/PlayerSave.h"
#include "game/Game.h"
#include "playtest/Player.h"

namespace hx {

/// The first box with a player in front of it, from the step in which the scene arrives.
struct BoxGame {
    explicit BoxGame(const std::function<void(PlayerSave&)>& prepareSave = {})
        : game({"Level51"}, {}, [&] {
              if (prepareSave) prepareSave(*PlayerSave::current);
          }) {}

    /// Waits for the condition and gives the seconds that took.
    float secondsUntil(const std::function<bool()>& condition, float timeout = 70) {
        const float start = Time::now();
        player.waitUntil("the condition", condition, timeout);
        return Time::now() - start;
    }

    static bool isSounding(MixerGroup group) {
        return std::ranges::any_of(Audio::sounds, [&](const auto& sound) { return sound->group == group; });
    }

    Playthrough game;
    Player player{game};
};

}  // namespace hx

// What each quality level switches in the room, which boxes, cages and the menu share.
#include <gtest/gtest.h>

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/PlayerSave.h"
#include "playtest/Player.h"
#include "playtest/Playthrough.h"

namespace hx {
namespace {

/// The layers of the room's mist that are running.
int mistLayers() {
    return static_cast<int>(std::ranges::count_if(ParticleSystem::all(), [](const ParticleSystem* system) {
        const SceneObject* parent = system->object().parent();
        return parent && parent->name == "BoxMistParent";
    }));
}

TEST(Quality, OnlyHighAffordsTheFineMistInBoxesCagesAndTheMenu) {
    // A cage has the room but not the box rules.
    for (const char* scene : {"Level1", "Level51", "LevelSelect"}) {
        for (const auto& [level, layers] : {std::pair{GraphicsQualityLevel::Low, 2},
                                            {GraphicsQualityLevel::Medium, 2},
                                            {GraphicsQualityLevel::High, 11}}) {
            Playthrough game({scene}, {}, [level] { PlayerSave::current->qualityLevel = static_cast<int16_t>(level); });
            Player(game).waitUntilFree();
            EXPECT_EQ(mistLayers(), layers) << scene << " at quality " << static_cast<int>(level);
        }
    }
}

}  // namespace
}  // namespace hx

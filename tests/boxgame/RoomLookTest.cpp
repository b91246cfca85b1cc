#include <gtest/gtest.h>

#include "boxgame/BoxStage.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/PostProcessVolume.h"
#include "engine/scene/Scenes.h"
#include "support/BoxGame.h"

namespace hx {
namespace {

/// The objects of the lights that a frame lights the box with, in the renderer's order.
std::vector<std::string> lampsInFrame() {
    const Camera& camera = *Game::instance->sceneCamera;
    const RenderFrame frame(camera, PostProcessProfile{}, {720, 1280});
    std::vector<std::string> names;
    for (int i = 0; i < frame.lampCount; ++i) {
        const Vec3 place = frame.uniforms.lamps[i].fromEye + frame.eye;
        Scenes::world().forEach<Light>([&](const Light& light) {
            if (distance(light.object().position(), place) < 1e-3f) names.push_back(light.object().name);
        });
    }
    return names;
}

// A quality level pays for its lights on every pixel whether the room fills them or not, so each fills all it pays
// for, and Low keeps the spot and the light of the room.
TEST(RoomLook, EachQualityLevelLightsTheBoxWithTheLightsItPaysFor) {
    const std::vector<std::vector<std::string>> lamps{
        {"spotlightAndBeamLight", "normalLight"},
        {"spotlightAndBeamLight", "rimLight", "normalLight"},
        {"spotlightAndBeamLight", "rimLight", "LanternLight", "normalLight"},
    };
    for (int quality = 0; quality < 3; ++quality) {
        BoxGame box([&](PlayerSave& save) { save.qualityLevel = static_cast<int16_t>(quality); });
        box.player.wait(3);
        EXPECT_EQ(lampsInFrame(), lamps[quality]) << quality;
        EXPECT_EQ(Scenes::world().findDescendant("BeamDust")->activeInHierarchy(), quality == 2) << quality;
    }
}

TEST(RoomLook, EveryLightOfTheRoomGoesOutInABlackout) {
    BoxGame box([](PlayerSave& save) { save.qualityLevel = static_cast<int16_t>(GraphicsQualityLevel::High); });
    box.player.waitUntilFree();
    HexcrateUtils::TriggerSanityEvent(HexcrateUtils::SanityLight);
    box.player.waitUntil(
        "the spot to go out", [] { return !BoxStage::spotlightAndBeamLight->activeSelf(); }, 3);
    EXPECT_EQ(lampsInFrame(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hx

#include "game/CustomSizeRenderTarget.h"

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/PlayerSave.h"

namespace hx {

namespace {

constexpr float LONGEST_SIDE = 1280;
constexpr float SMALLEST_SCALE = 0.5f;

}  // namespace

HX_SCRIPT(CustomSizeRenderTarget);

float CustomSizeRenderTarget::screenScaleForQualityLevel(int) {
    return std::clamp(LONGEST_SIDE / static_cast<float>(std::max(Screen::width, Screen::height)), SMALLEST_SCALE, 1.0f);
}

void CustomSizeRenderTarget::onAwake() {
    PlayerSave::init();
    targetCamera = object().get<Camera>();
    onUpdate();
}

// A window, unlike a phone, changes its longer side, so the scale is kept up with it.
void CustomSizeRenderTarget::onUpdate() {
    screenPercentage = screenScaleForQualityLevel(PlayerSave::current->qualityLevel);
    syncSize();
}

void CustomSizeRenderTarget::syncSize() {
    if (targetCamera) targetCamera->renderScale = screenPercentage;
}

}  // namespace hx

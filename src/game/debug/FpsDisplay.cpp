/*
 * Turns measured real time into a smoothed rate and its jitter, and prints both at intervals. A
 * frame opens with startTiming and closes with finishFrame; further pairs of start and stop in
 * between add to the same total.
 */
#include "game/debug/FpsDisplay.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace hx {

HX_SCRIPT(FpsDisplay);

void FpsDisplay::read(const Data& data) {
    data.read("fpsSmoothTime", fpsSmoothTime);
    data.read("displayUpdatePeriod", displayUpdatePeriod);
}

void FpsDisplay::onAwake() {
    fpsText = object().require<ui::Text>("Fps");
    jitterText = object().require<ui::Text>("Jitter");
}

void FpsDisplay::startTiming() {
    frameStartTime = Time::real();
}

void FpsDisplay::stopTiming() {
    totalTime += Time::real() - frameStartTime;
}

void FpsDisplay::updateDisplay() {
    displayUpdateTimer += Time::deltaTime;
    // Nothing measured would mean a division by zero. A total of 0.004 seconds gives a rate of
    // 250.
    if (totalTime > 0) {
        const auto rate = static_cast<float>(1 / totalTime);
        smoothFps = smoothDamp(smoothFps, rate, fpsVelocity, fpsSmoothTime);
        smoothJitter = smoothDamp(smoothJitter, std::abs(smoothFps - rate), jitterVelocity, fpsSmoothTime);
    }
    if (displayUpdateTimer <= displayUpdatePeriod) return;
    displayUpdateTimer = 0;
    fpsText->text = fmt::format("{:.0f}", smoothFps);
    jitterText->text = fmt::format("{:.0f}", smoothJitter);
}

// The last span must be added before the display reads the total, and the total cleared only
// afterwards.
void FpsDisplay::finishFrame() {
    stopTiming();
    updateDisplay();
    resetTimer();
}

}  // namespace hx

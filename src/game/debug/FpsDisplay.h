#pragma once

#include "engine/scene/Component.h"
#include "game/Declarations.h"

namespace hx {

/// Shows how many of the controller's steps would fit in a second, in its children "Fps" and "Jitter".
class FpsDisplay : public Component {
public:
    Ref<ui::Text> fpsText;
    Ref<ui::Text> jitterText;
    float fpsSmoothTime = 0.5f;
    float displayUpdatePeriod = 0.25f;
    /// In seconds of real time.
    double frameStartTime = 0;
    double totalTime = 0;
    float smoothFps = 60;
    float smoothJitter = 0;

    void startTiming();
    void stopTiming();
    void resetTimer() { totalTime = 0; }
    void updateDisplay();
    /// The three steps that end a measured frame.
    void finishFrame();

    void read(const Data& data) override;
    void onAwake() override;

private:
    float fpsVelocity = 0;
    float jitterVelocity = 0;
    float displayUpdateTimer = 0;
};

}  // namespace hx

#pragma once

#include "engine/ui/Rect.h"

namespace hx {

/// Rattles an interface object for a moment, as a locked thing does, and lets it settle again.
class UiShaker : public ui::Widget {
public:
    float lockShakeDuration = 0.4f;
    float shakeSpeed = 300;
    float shakeStrength = 8;
    float wiggleSpeed = 200;
    float wiggleStrength = 6;

    void Shake();

    void read(const Data& data) override;
    void onStart() override;
    void onUpdate() override;

private:
    void drawShakePosition();
    void drawWiggleAngle();

    float shakeTimer_ = 0;
    Vec2 startPos_;
    Vec2 shakePos_;
    float startRot_ = 0;
    float wiggleRot_ = 0;
};

}  // namespace hx

#pragma once

#include "engine/math/Curve.h"
#include "engine/ui/Image.h"

// Small movements that keep a screen alive. One that lacks its image or rectangle says so and switches itself off.

namespace hx {

class SimpleImageBlinker : public Component {
public:
    float onDuration = 0.5f;
    float offDuration = 0.5f;

    void read(const Data& data) override;
    void onStart() override;
    void onUpdate() override;

private:
    Ref<ui::Image> objectImage_;
};

/// Scrolls its image's texture.
class OffsetAnimation : public Component {
public:
    /// Texture widths and heights a second.
    Vec2 offset;

    void read(const Data& data) override;
    void onStart() override;
    void onUpdate() override;

private:
    Ref<ui::Image> image_;
};

class SimpleRectTransformRotator : public Component {
public:
    /// Degrees a second, clockwise.
    float rotateSpeed = 0;

    void read(const Data& data) override;
    void onStart() override;
    void onUpdate() override;
};

/// A curve over 0..1 that is played round and round.
struct LoopedCurve {
    /// Rounds a second.
    float speed = 1;
    float amplitude = 0;
    Curve curve{{{0, 0}, {0.5f, 1}, {1, 0}}};

    float now() const;
    /// From the keys NAMESpeed, NAMEAmplitude and NAMECurve.
    void read(const Data& data, const std::string& name);
};

class SimpleRectTransformScaler : public Component {
public:
    LoopedCurve scale;

    void read(const Data& data) override { scale.read(data, "scale"); }
    void onStart() override;
    void onUpdate() override;

private:
    Vec3 initialScale_;
};

class SimpleRectTransformTranslator : public ui::Widget {
public:
    LoopedCurve up;
    LoopedCurve right;

    void read(const Data& data) override;
    void onStart() override;
    void onUpdate() override;

private:
    Vec2 initialPosition_;
};

/// Tilts its object a little, at random, whenever it appears.
class ButtonRotator : public Component {
public:
    void onEnable() override;
};

}  // namespace hx

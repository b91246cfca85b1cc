/*
 * Small looping motions, each worked out in onUpdate from the clock or the step time. onStart
 * fetches what a motion needs and records the pose it starts from; where the image or rectangle is
 * lacking, the component is disabled there, and the updates rely on that instead of checking
 * again.
 */
#include "frontend/behaviours/IdleMotions.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace hx {
namespace {

HX_SCRIPT(SimpleImageBlinker);
HX_SCRIPT(OffsetAnimation);
HX_SCRIPT(SimpleRectTransformRotator);
HX_SCRIPT(SimpleRectTransformScaler);
HX_SCRIPT(SimpleRectTransformTranslator);
HX_SCRIPT(ButtonRotator);

// The full width of the range, half to either side.
constexpr float tiltRangeRadians = 0.1f;

template <class T>
T* needs(Component& user, std::string_view what) {
    T* found = user.object().get<T>();
    if (found) return found;
    Log::error("No {} on {}", what, user.object().name);
    user.setEnabled(false);
    return nullptr;
}

ui::Rect* needsRect(Component& user) {
    return needs<ui::Rect>(user, "RectTransform");
}

}  // namespace

void SimpleImageBlinker::read(const Data& data) {
    data.read("onDuration", onDuration);
    data.read("offDuration", offDuration);
}

void SimpleImageBlinker::onStart() {
    objectImage_ = needs<ui::Image>(*this, "Image");
}

void SimpleImageBlinker::onUpdate() {
    // Taken from the shared clock, so blinkers with equal durations blink together. With 0.5 and
    // 0.5, a time of 2.7 leaves 0.7, which is past the on part.
    objectImage_->setEnabled(std::fmod(Time::now(), onDuration + offDuration) < onDuration);
}

void OffsetAnimation::read(const Data& data) {
    data.read("offset", offset);
}

void OffsetAnimation::onStart() {
    image_ = needs<ui::Image>(*this, "Image");
    // The window moves past the texture's edge, so the texture has to repeat. The setting is made
    // on the texture, not on this image.
    if (image_ && image_->texture()) image_->texture()->repeats = true;
}

void OffsetAnimation::onUpdate() {
    // Both corners move by the same amount, which keeps the visible part the same size.
    image_->uv.min += offset * Time::deltaTime;
    image_->uv.max += offset * Time::deltaTime;
}

void SimpleRectTransformRotator::read(const Data& data) {
    data.read("rotateSpeed", rotateSpeed);
}

void SimpleRectTransformRotator::onStart() {
    needsRect(*this);
}

void SimpleRectTransformRotator::onUpdate() {
    const Quat step = angleAxis(-rotateSpeed * Time::deltaTime, axis::forward);
    // Normalized in each step, or rounding errors would build up over many small turns.
    object().setLocalRotation(glm::normalize(object().localRotation() * step));
}

float LoopedCurve::now() const {
    // At speed 0.5 a round takes two seconds: time 3 gives 1.5, so the curve is read at 0.5, where
    // the default one peaks and the result is the full amplitude. A curve whose ends differ jumps
    // at each new round.
    return amplitude * curve.evaluate(std::fmod(Time::now() * speed, 1.0f));
}

void LoopedCurve::read(const Data& data, const std::string& name) {
    data.read(name + "Speed", speed);
    data.read(name + "Amplitude", amplitude);
    data.read(name + "Curve", curve);
}

void SimpleRectTransformScaler::onStart() {
    needsRect(*this);
    initialScale_ = object().localScale();
}

void SimpleRectTransformScaler::onUpdate() {
    // Added to the scale, not multiplied: an amplitude of 0.1 takes 1 up to 1.1, and 2 up to 2.1.
    object().setLocalScale(initialScale_ + scale.now());
}

void SimpleRectTransformTranslator::read(const Data& data) {
    up.read(data, "up");
    right.read(data, "right");
}

void SimpleRectTransformTranslator::onStart() {
    if (const ui::Rect* own = needsRect(*this)) initialPosition_ = own->anchoredPosition;
}

void SimpleRectTransformTranslator::onUpdate() {
    // Set from the starting position each time, so nothing drifts, but a position set by other
    // code is overwritten.
    rect().anchoredPosition = initialPosition_ + Vec2(right.now(), up.now());
}

void ButtonRotator::onEnable() {
    // Replaces the old rotation, so tilts do not add up. A draw of 0 gives 0.05 radians, just
    // under 3 degrees.
    object().setLocalRotation(angleAxis(degrees((0.5f - Random::effects.value()) * tiltRangeRadians), axis::forward));
}

}  // namespace hx

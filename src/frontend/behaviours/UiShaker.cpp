/*
 * Shakes an object by chasing random targets. Shake starts a timer and draws a first position and
 * angle; onUpdate moves towards them at limited speed and draws new ones on arrival. When the
 * timer has run out, the targets return to the pose recorded in onStart, and the same movement
 * brings the object to rest.
 */
#include "frontend/behaviours/UiShaker.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Actions.h"

namespace hx {
namespace {

HX_SCRIPT(UiShaker);
HX_UI_OPERATIONS(UiShaker, Shake);

constexpr float positionTolerance = 0.00001f;
constexpr float angleTolerance = 0.01f;

}  // namespace

void UiShaker::Shake() {
    shakeTimer_ = lockShakeDuration;
    drawShakePosition();
    drawWiggleAngle();
}

void UiShaker::drawShakePosition() {
    const float direction = Random::effects.range(0.0f, 2 * pi);
    // The root spreads the points evenly over the disc instead of crowding its centre: a draw of
    // 0.25 gives half the strength, and that inner circle holds a quarter of the area.
    const float reach = shakeStrength * std::sqrt(Random::effects.value());
    shakePos_ = startPos_ + reach * Vec2(std::cos(direction), std::sin(direction));
}

void UiShaker::drawWiggleAngle() {
    // Goes to the other side of the last target, so the object swings to and fro. From a start of
    // 0 and a target of 4, a draw of 0.5 at strength 6 gives -3.
    wiggleRot_ = startRot_ - wiggleStrength * Random::effects.value() * sign(wiggleRot_);
}

void UiShaker::read(const Data& data) {
    data.read("lockShakeDuration", lockShakeDuration);
    data.read("shakeSpeed", shakeSpeed);
    data.read("shakeStrength", shakeStrength);
    data.read("wiggleSpeed", wiggleSpeed);
    data.read("wiggleStrength", wiggleStrength);
}

void UiShaker::onStart() {
    shakeTimer_ = 0;
    shakePos_ = startPos_ = rect().anchoredPosition;
    wiggleRot_ = startRot_ = rect().angle();
}

void UiShaker::onUpdate() {
    Vec2& position = rect().anchoredPosition;
    // Runs without a shake too, so a position set by other code is pulled back to the start.
    position = moveTowards(position, shakePos_, shakeSpeed * Time::deltaTime);
    Vec3 angles = eulerAngles(object().localRotation());
    // Brings the angle to the signed range of the targets: 350 becomes -10, or the object would
    // turn the long way round.
    angles.z = moveTowards(deltaAngle(0, angles.z), wiggleRot_, wiggleSpeed * Time::deltaTime);
    object().setLocalRotation(euler(angles));

    if (shakeTimer_ > 0) {
        shakeTimer_ -= Time::deltaTime;
        if (distance(position, shakePos_) < positionTolerance) drawShakePosition();
        if (std::abs(angles.z - wiggleRot_) < angleTolerance) drawWiggleAngle();
    } else {
        wiggleRot_ = startRot_;
        shakePos_ = startPos_;
    }
}

}  // namespace hx

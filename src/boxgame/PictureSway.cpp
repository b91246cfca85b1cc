/*
 * Sways the scene by changing the shared RenderSettings::sceneRect from frame to frame. The
 * routine waits, narrows the rectangle, swings it between random stops until the time is up, then
 * eases it back to full size and calls onEnd.
 */
#include "boxgame/PictureSway.h"

#include "boxgame/BoxCommon.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/SceneObject.h"

namespace hx {
namespace {

constexpr float stretchSpeed = 10;

/// Puts the picture straight when the routine ends, even if it ends with its scene.
struct PictureLoan {
    ~PictureLoan() { RenderSettings::sceneRect = {0, 0, 1, 1}; }
};

void rollCamera(float angle) {
    const Vec3 angles = eulerAngles(box::camera().localRotation());
    box::camera().setLocalRotation(euler(angles.x, angles.y, angle));
}

}  // namespace

Routine swayPicture(PictureSway sway) {
    if (sway.delay > 0) co_await waitSeconds(sway.delay);

    // Made after the delay, so a routine that ends while still waiting leaves the rectangle alone.
    const PictureLoan loan;
    float& left = RenderSettings::sceneRect.x;
    float& width = RenderSettings::sceneRect.z;

    for (float t = 0; t < 1; t += stretchSpeed * Time::deltaTime) {
        left = lerp(0.0f, sway.reach / 2, t);
        width = lerp(1.0f, 1 - sway.reach, t);
        co_await nextFrame();
    }

    // The time is checked only between pairs of swings, so the last pair may run past it.
    for (float elapsed = 0; elapsed < sway.seconds;) {
        const float speed = Random::rules.range(sway.slowest, sway.fastest);
        // With a reach of 0.2 the width is 0.8, low lies in 0 to 0.05 and high in 0.15 to 0.2, so
        // left + width stays within 1.
        const float low = Random::rules.range(0.0f, sway.reach * 0.25f);
        const float high = Random::rules.range(sway.reach * 0.75f, sway.reach);
        // Starting from the present position keeps the picture from jumping between pairs.
        const std::array stops{left, low, high};
        for (int swing = 0; swing < 2; ++swing) {
            for (float t = 0; t < 1; t += speed * Time::deltaTime) {
                left = lerp(stops[swing], stops[swing + 1], t);
                // Capped because elapsed can pass the limit during the last pair.
                if (sway.roll != 0) rollCamera(sway.roll * std::min(1.0f, elapsed / sway.seconds));
                elapsed += Time::deltaTime;
                co_await nextFrame();
            }
        }
    }

    const Vec2 last{left, width};
    for (float t = 0; t < 1; t += stretchSpeed * Time::deltaTime) {
        left = lerp(last.x, 0.0f, t);
        width = lerp(last.y, 1.0f, t);
        co_await nextFrame();
    }
    if (sway.onEnd) sway.onEnd();
}

}  // namespace hx

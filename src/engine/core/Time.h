#pragma once

#include <cstdint>

namespace hx {

/// The game clock. It moves in fixed steps, whatever the display does.
struct Time {
    static constexpr int stepsPerSecond = 60;
    static constexpr float deltaTime = 1.0f / stepsPerSecond;

    /// Steps taken so far; 1 during the first.
    static inline int64_t frameCount = 0;
    /// The step in which the active scene was loaded.
    static inline int64_t sceneLoadFrame = 0;

    /// Seconds of game time; above 0 in every step.
    static float now() { return seconds(frameCount); }
    static float sinceSceneLoad() { return seconds(frameCount - sceneLoadFrame); }
    /// Wall-clock seconds since the process started. For measuring only, never for rules.
    static double real();

private:
    static float seconds(int64_t steps) { return static_cast<float>(static_cast<double>(steps) / stepsPerSecond); }
};

}  // namespace hx

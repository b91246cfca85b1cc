#pragma once

#include <cstdint>
#include <exception>
#include <limits>
#include <string_view>

namespace hx {

/// The simulation. It needs no window, no GL and no sound device: those only read what it leaves behind.
class Engine {
public:
    /// Advances the game by one fixed step, with the input that was posted up to that time.
    static void step(double inputUntil = std::numeric_limits<double>::infinity());
    /// Back to the state at process start: no objects, no input, the clock at 0 and the random sources seeded.
    static void reset(uint64_t seed = 1);

    static void setFocus(bool focused);
    static void setPaused(bool paused);

    /// How many frames a second the window draws, at most. The game still steps 60 times a second, so at a lower
    /// rate each frame runs several steps.
    static inline int targetFrameRate = 60;
    /// Asks whoever drives the steps to stop.
    static inline bool quitRequested = false;
    /// The developer's tools are on show, and keys reach the game.
    static inline bool debug = false;
    /// Told of an asset that turned out missing or damaged in the middle of a step, with the scene that it belongs to;
    /// the step ends there. Returns false when the game cannot go on, and the error is thrown on.
    static inline bool (*onBrokenAsset)(std::string_view scene, const std::exception& error) = nullptr;
};

}  // namespace hx
